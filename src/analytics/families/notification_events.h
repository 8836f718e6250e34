/*
 * Carries notification events, each a pair of free texts, from the delegator's Send to the
 * handlers that Init added, here Firebase's alone.
 */
#pragma once

#include <string_view>

#include "analytics/event_delegator.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace Handlers {

class IMobileNotificationEventHandler : public IEventHandler {
public:
    // Both arguments are views: text needed after the call must be copied.
    virtual void Send(std::string_view action, std::string_view placement) = 0;
};

class MobileNotificationEventHandler_Firebase : public IMobileNotificationEventHandler {
public:
    void Send(std::string_view action, std::string_view placement) override;
};

class MobileNotificationEventHandler_Dummy : public IMobileNotificationEventHandler {
public:
    void Send(std::string_view action, std::string_view placement) override;
};

}  // namespace Handlers

namespace Delegator {

class MobileNotificationEventDelegate : public EventDelegator<Handlers::IMobileNotificationEventHandler> {
public:
    void Send(std::string_view action, std::string_view placement) {
        // The two texts have the same type, so swapping them compiles; action comes first all the
        // way to the handler.
        FanOut(&Handlers::IMobileNotificationEventHandler::Send, action, placement);
    }

protected:
    void TryAddFirebaseHandler() override { Add<Handlers::MobileNotificationEventHandler_Firebase>(); }
};

}  // namespace Delegator
}  // namespace Varnolt::Core::AnalyticsV2
