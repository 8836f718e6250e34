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

// While an object is copied, each Ref that is made as its components are copied is shown to the watch, however it
// got its value, so that once they are whole the Refs that lead into the original can be turned towards the copy.
class RefCopyWatch {
public:
    using Retarget = void (*)(void* ref, const RefCopyWatch& watch);
    // Where an original and its copy begin. With no `alive`, the target is not part of the original; with no `copy`,
    // it is a part that the copy left out, and `alive` reads as destroyed.
    struct Counterpart {
        const void* original = nullptr;
        void* copy = nullptr;
        std::shared_ptr<const bool> alive;
    };

    // Set only while one component is being copied.
    static inline thread_local RefCopyWatch* current = nullptr;

    virtual void Made(void* ref, Retarget retarget) = 0;
    virtual void Gone(const void* ref) = 0;
    virtual bool Knows(const void* ref) const = 0;
    virtual Counterpart CounterpartOf(const void* identity) const = 0;

protected:
    ~RefCopyWatch() = default;
};

// A checked handle: it reads as empty once its target is destroyed, and using an empty one throws.
template <class T>
class Ref {
public:
    Ref() { ShowToWatch(); }
    Ref(std::nullptr_t) : Ref() {}
    Ref(T* target) : target(target), alive(target ? target->Liveness() : nullptr) { ShowToWatch(); }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : target(other.target), alive(other.alive) { ShowToWatch(); }
    Ref(Ref&& other) noexcept : target(other.target), alive(std::move(other.alive)) { ShowMoveToWatch(other); }
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() {
        if (RefCopyWatch* watch = RefCopyWatch::current) watch->Gone(this);
    }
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
    void ShowToWatch() {
        if (RefCopyWatch* watch = RefCopyWatch::current) watch->Made(this, &Retarget);
    }
    // One that moves from a Ref the copy did not make is not the copy's: a list elsewhere, grown by a copy
    // constructor, is moving its elements.
    void ShowMoveToWatch(const Ref& from) {
        RefCopyWatch* const watch = RefCopyWatch::current;
        if (watch && watch->Knows(&from)) watch->Made(this, &Retarget);
    }

    // T may be only declared here. The copy is of the same class as the original, so its T lies as far into it.
    static void Retarget(void* ref, const RefCopyWatch& watch) {
        Ref& self = *static_cast<Ref*>(ref);
        if (!self.alive) return;
        RefCopyWatch::Counterpart counterpart = watch.CounterpartOf(self.alive.get());
        if (!counterpart.alive) return;
        if (!counterpart.copy) {
            self.target = nullptr;
            self.alive = std::move(counterpart.alive);
            return;
        }
        const auto offset = reinterpret_cast<const char*>(self.target) - static_cast<const char*>(counterpart.original);
        self.target = reinterpret_cast<T*>(static_cast<char*>(counterpart.copy) + offset);
        self.alive = std::move(counterpart.alive);
    }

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
