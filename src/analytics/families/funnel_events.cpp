/*
 * Reports funnel steps as GameAnalytics design events, whose id is built from the category, the
 * caller's text and the action; the dummy handler logs the same id instead.
 */
#include "analytics/families/funnel_events.h"

#include "analytics/debug_logger.h"
#include "engine/base/format.h"
#include "engine/platform/reporting/game_analytics.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

namespace {
// The text goes between the two enum names, unlike the parameter order: Tutorial, Start and
// "Level1" give "Tutorial:Level1:Start". A colon inside the text adds a further level to the id.
std::string EventId(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) {
    return engine::Format("{}:{}:{}", engine::EnumName(category), eventLog, engine::EnumName(action));
}
}  // namespace

void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                       std::string_view eventLog) {
    // No value goes with a funnel step; the id alone carries it.
    engine::Service<engine::GameAnalytics>().SendDesignEvent(EventId(category, action, eventLog), std::nullopt);
}

void FunnelEventHandler_Dummy::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                               std::string_view eventLog) {
    DebugLogger::LogPlain(*this, "SendFunnelEvent", EventId(category, action, eventLog));
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
