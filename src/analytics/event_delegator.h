#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Varnolt::Core::AnalyticsV2::Handlers {

// Turns the events of one family into the calls of one back end.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers

namespace Varnolt::Core::AnalyticsV2::Delegator {

class IEventDelegator {
public:
    virtual ~IEventDelegator() = default;
    virtual void Init() = 0;
    virtual void Release() = 0;
};

// Hands each event of a family to its handlers, which implement T. Before Init and after Release it drops them.
template <class T>
class EventDelegator : public IEventDelegator {
public:
    void Init() final {
        if (_handlers) return;
        _handlers.emplace();
        TryAddDummyHandler();
        TryAddGameAnalyticsHandler();
        TryAddFirebaseHandler();
        TryAddAdjust();
        TryAddFunnel();
    }

    void Release() final { _handlers.reset(); }

protected:
    EventDelegator() = default;

    // A family overrides those of the back ends that it reports to. No family adds its log-only handler: override the
    // first hook to watch one while developing.
    virtual void TryAddDummyHandler() {}
    virtual void TryAddGameAnalyticsHandler() {}
    virtual void TryAddFirebaseHandler() {}
    virtual void TryAddAdjust() {}
    virtual void TryAddFunnel() {}

    template <class Handler>
    void Add() {
        if (_handlers) _handlers->push_back(std::make_unique<Handler>());
    }

    // In list order. What a handler throws reaches the caller, and the handlers after it miss the event.
    template <class Operation, class... Args>
    void FanOut(Operation operation, const Args&... args) {
        const std::size_t count = _handlers ? _handlers->size() : 0;
        for (std::size_t i = 0; i < count; ++i) std::invoke(operation, *_handlers.value().at(i), args...);
    }

private:
    std::optional<std::vector<std::unique_ptr<T>>> _handlers;
};

}  // namespace Varnolt::Core::AnalyticsV2::Delegator
