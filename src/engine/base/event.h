#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

using Action = std::function<void()>;

enum class ListenerId : std::uint64_t { None };

// Listeners are called in the order added. While the event is raised they may be added (heard from the next raise on)
// and removed (not called any more), and the event itself may be destroyed. A copy of an event has no listeners.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event& other) {
        if (this != &other) Clear();
        return *this;
    }
    ~Event() { Clear(); }

    ListenerId Add(Owner owner, std::function<void(Args...)> call) {
        RemoveIf([](const Listener& listener) { return listener.owner.IsGone(); });
        const auto id = static_cast<ListenerId>(++lastId);
        listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(owner), std::move(call)}));
        return id;
    }

    template <class T, class Base, class Result, class... Params>
    ListenerId Add(T* owner, Result (Base::*method)(Params...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }
    // Removes all the listeners of that owner.
    void Remove(const Owner& owner) {
        RemoveIf([&owner](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        for (const auto& listener : listeners) {
            if (!listener->owner.IsGone()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (listener->id != ListenerId::None && !listener->owner.IsGone()) listener->call(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        Owner owner;
        std::function<void(Args...)> call;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(listeners, [&](const auto& listener) {
            if (!matches(*listener)) return false;
            listener->id = ListenerId::None;
            return true;
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
    std::uint64_t lastId = 0;
};

}  // namespace engine
