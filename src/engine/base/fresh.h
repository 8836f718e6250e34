#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// A field that belongs to its instance alone: a copy of what holds it starts with T(), whatever value the original was
// given, and assigning one holder to another leaves this field as it was. Moving hands the value over. It is for what a
// copy must not share with its original: routines running, sounds playing, what a cache found, when something arrived.
// As it never copies its T, a move-only T leaves its holder copyable.
template <class T>
class Fresh {
public:
    Fresh() = default;
    Fresh(T value) : value(std::move(value)) {}
    Fresh(const Fresh& /*other*/) {}
    Fresh(Fresh&&) noexcept(std::is_nothrow_move_constructible_v<T>) = default;
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing
    Fresh& operator=(const Fresh& /*other*/) { return *this; }
    Fresh& operator=(Fresh&&) noexcept(std::is_nothrow_move_assignable_v<T>) = default;
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Fresh> && std::is_assignable_v<T&, U&&>) Fresh& operator=(
        U&& other) {
        value = std::forward<U>(other);
        return *this;
    }
    ~Fresh() = default;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    // For a pointer, what it points at.
    auto operator->() {
        if constexpr (std::is_pointer_v<T>) {
            return value;
        } else {
            return &value;
        }
    }
    auto operator->() const {
        if constexpr (std::is_pointer_v<T>) {
            return value;
        } else {
            return &value;
        }
    }
    // It stands for its T.
    operator T&() & { return value; }
    operator const T&() const& { return value; }

private:
    T value{};
};

}  // namespace engine
