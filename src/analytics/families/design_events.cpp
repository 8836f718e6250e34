/*
 * Joins the parts of a design event into one colon-separated id, then sends it to GameAnalytics or
 * writes it to the log.
 */
#include "analytics/families/design_events.h"

#include "analytics/debug_logger.h"
#include "engine/base/format.h"
#include "engine/platform/reporting/game_analytics.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

namespace {
// Each part gets a colon and the last colon is dropped: "shop", "open" becomes "shop:open:" and
// then "shop:open". Needs at least one part, because pop_back on an empty string is undefined; the
// SendEvent overloads pass one to four.
std::string EventId(std::initializer_list<std::string_view> parts) {
    std::string id;
    for (const std::string_view part : parts) id.append(part).push_back(':');
    id.pop_back();
    return id;
}
}  // namespace

void DesignEventHandler_GameAnalytics::Handle(std::initializer_list<Text> parts, Value value) {
    engine::Service<engine::GameAnalytics>().SendDesignEvent(EventId(parts), value);
}

void DesignEventHandler_Dummy::Handle(std::initializer_list<Text> parts, Value value) {
    // The test is for presence, so a value of 0 is still printed.
    DebugLogger::LogPlain(*this, "SendEvent",
                          EventId(parts) + (value ? engine::Format(",  eventValue: {}", *value) : ""));
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
