/*
 * Takes events with a free name and typed parameters and routes them to handlers. A caller uses
 * Send on the delegator, which fans the call out to the handlers that Init collected through the
 * hooks. The hook overridden here is Firebase's, so the dummy handler receives nothing until its
 * own hook adds it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "analytics/custom_event_param.h"
#include "analytics/event_delegator.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace Handlers {

class ICustomEventHandler : public IEventHandler {
public:
    // The name and lists are borrowed for the call; an implementation that works later has to copy
    // them.
    virtual void SendCustomEvent(std::string_view eventName, const std::vector<CustomEventStringParam>& stringParams,
                                 const std::vector<CustomEventLongParam>& longParams,
                                 const std::vector<CustomEventDoubleParam>& doubleParams) = 0;
};

class CustomEventHandler_Firebase : public ICustomEventHandler {
public:
    void SendCustomEvent(std::string_view eventName, const std::vector<CustomEventStringParam>& stringParams,
                         const std::vector<CustomEventLongParam>& longParams,
                         const std::vector<CustomEventDoubleParam>& doubleParams) override;
};

class CustomEventHandler_Dummy : public ICustomEventHandler {
public:
    void SendCustomEvent(std::string_view eventName, const std::vector<CustomEventStringParam>& stringParams,
                         const std::vector<CustomEventLongParam>& longParams,
                         const std::vector<CustomEventDoubleParam>& doubleParams) override;
};

}  // namespace Handlers

namespace Delegator {

// Events of any name. A text parameter without a value is left out.
class CustomEventDelegator : public EventDelegator<Handlers::ICustomEventHandler> {
public:
    // Trailing lists may be left out, but a later list needs the earlier ones spelled out:
    // Send("win", {}, {{"level", 3}}) passes one long.
    void Send(std::string_view eventName, const std::vector<CustomEventStringParam>& stringParams = {},
              const std::vector<CustomEventLongParam>& longParams = {},
              const std::vector<CustomEventDoubleParam>& doubleParams = {}) {
        // The default arguments above do not carry through a member pointer, so all four are
        // passed on.
        FanOut(&Handlers::ICustomEventHandler::SendCustomEvent, eventName, stringParams, longParams, doubleParams);
    }

protected:
    void TryAddFirebaseHandler() override { Add<Handlers::CustomEventHandler_Firebase>(); }
};

}  // namespace Delegator
}  // namespace Varnolt::Core::AnalyticsV2
