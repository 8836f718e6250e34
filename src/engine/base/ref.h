#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

// Base of everything that a Ref can point at and that can own listeners, tweens and callbacks.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : Tracked() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, as a copy keeps its own liveness
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    bool IsAlive() const { return *alive; }
    std::shared_ptr<const bool> Liveness() const { return alive; }

protected:
    // Empties every Ref to this, ahead of its memory being freed.
    void Expire() { *alive = false; }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A checked handle: it reads as empty once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? target->Liveness() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef(typeid(T*));
        return *target;
    }

    // Tells targets apart even after they are destroyed. Null only for a Ref that never had one.
    const void* Identity() const { return alive.get(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

// Whose a listener, tween or callback is: it is dropped when its owner goes.
class Owner {
public:
    Owner(const Tracked* owner) : alive(owner ? owner->Liveness() : nullptr) {}
    Owner(const Tracked& owner) : Owner(&owner) {}

    // For what lives as long as the app.
    static Owner None() { return Owner(nullptr); }

    bool IsGone() const { return alive && !*alive; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> alive;
};

// Wraps a callback so that calling it does nothing once the owner is gone.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
    return [ owner = std::move(owner), callback = std::move(callback) ]<class... Args>(
        Args && ... args) requires std::invocable<const Callback&, Args...> {
        if (!owner.IsGone()) callback(std::forward<Args>(args)...);
    };
}

}  // namespace engine
