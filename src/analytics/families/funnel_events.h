/*
 * Describes progress through a funnel by a category, an action and a free text. SendFunnelEvent on
 * the delegator passes all three unchanged to the handlers, which build the final id themselves.
 * The enum lists are repeated in the macro calls, and the two lists must be kept in step.
 */
#pragma once

#include <string_view>

#include "analytics/event_delegator.h"
#include "engine/base/describe.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace Handlers {

// The names are what is sent.
enum class EFunnelCategory { Tutorial, Normal };
ENGINE_ENUM(EFunnelCategory, Tutorial, Normal)
enum class EFunnelEventKey { FirstOpen, World, Level };
ENGINE_ENUM(EFunnelEventKey, FirstOpen, World, Level)
enum class EFunnelAction { Start, End, Open };
ENGINE_ENUM(EFunnelAction, Start, End, Open)

class IFunnelEventHandler : public IEventHandler {
public:
    // Last here, eventLog ends up in the middle of the id that both handlers build.
    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) = 0;
};

class FunnelEventHandler_GameAnalytics : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

class FunnelEventHandler_Dummy : public IFunnelEventHandler {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

}  // namespace Handlers

namespace Delegator {

class FunnelEventDelegator : public EventDelegator<Handlers::IFunnelEventHandler> {
public:
    void SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action,
                         std::string_view eventLog) {
        FanOut(&Handlers::IFunnelEventHandler::SendFunnelEvent, category, action, eventLog);
    }

protected:
    // Registered through the GameAnalytics hook, not TryAddFunnel. Init calls both, so adding the
    // handler in each would deliver every step twice.
    void TryAddGameAnalyticsHandler() override { Add<Handlers::FunnelEventHandler_GameAnalytics>(); }
};

}  // namespace Delegator
}  // namespace Varnolt::Core::AnalyticsV2
