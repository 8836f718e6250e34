/*
 * Offers design events with ids of varying depth. Callers use SendEvent on the delegator; each
 * handler's matching overload packs the parts, outermost first, into one list for the virtual
 * Handle, so a back end implements a single method. GameAnalytics is the back end added by Init.
 */
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "analytics/event_delegator.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace Handlers {

// An id of one to four parts, with a value or without.
class IDesignEventHandler : public IEventHandler {
public:
    using Text = std::string_view;
    using Value = std::optional<float>;

    // A last argument that is a number binds to eventValue, a text to a further part: ("shop", 2)
    // is the id shop with value 2, ("shop", "open") an id of two parts.
    void SendEvent(Text eventName, Value eventValue = {}) { Handle({eventName}, eventValue); }
    void SendEvent(Text category, Text eventName, Value eventValue = {}) { Handle({category, eventName}, eventValue); }
    void SendEvent(Text mainCategory, Text subCategory, Text eventName, Value eventValue = {}) {
        Handle({mainCategory, subCategory, eventName}, eventValue);
    }
    void SendEvent(Text mainCategory, Text subCategory1, Text subCategory2, Text eventName, Value eventValue = {}) {
        Handle({mainCategory, subCategory1, subCategory2, eventName}, eventValue);
    }

protected:
    // The list's array and the text behind its views are guaranteed for the call only, so copy
    // what must outlast it.
    virtual void Handle(std::initializer_list<Text> parts, Value value) = 0;
};

class DesignEventHandler_GameAnalytics : public IDesignEventHandler {
protected:
    void Handle(std::initializer_list<Text> parts, Value value) override;
};

class DesignEventHandler_Dummy : public IDesignEventHandler {
protected:
    void Handle(std::initializer_list<Text> parts, Value value) override;
};

}  // namespace Handlers

namespace Delegator {

class DesignEventDelegator : public EventDelegator<Handlers::IDesignEventHandler> {
public:
    // Takes any of the handler's argument lists.
    void SendEvent(const auto&... args) {
        // A lambda, since SendEvent is overloaded and has no single member pointer to pass; the
        // overload is chosen per argument list at compile time.
        FanOut([&](auto& handler) { handler.SendEvent(args...); });
    }

protected:
    void TryAddGameAnalyticsHandler() override { Add<Handlers::DesignEventHandler_GameAnalytics>(); }
};

}  // namespace Delegator
}  // namespace Varnolt::Core::AnalyticsV2
