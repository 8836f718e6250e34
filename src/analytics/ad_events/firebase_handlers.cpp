/*
 * Sends ad reports to Firebase, choosing the call by what the report carries: revenue, an error or
 * neither. Each report is traced before it is sent, and a per-kind flag in the preferences tells
 * whether the first show is still to come. Invalid impressions take a separate path that leaves
 * the flag alone.
 */
#include "analytics/ad_events/firebase_handlers.h"

#include "analytics/debug_logger.h"
#include "analytics/firebase_helper.h"
#include "engine/platform/services.h"
#include "engine/storage/key_value_store.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {
namespace {
// The two enumerations list the steps in the same order.
constexpr EFirebaseAction ActionOf(AdStep step) {
    // A step added to one enumeration needs the same position in the other. The assertion below
    // compares only the last members, so a swap in the middle still compiles.
    return static_cast<EFirebaseAction>(step);
}
static_assert(ActionOf(AdStep::RevenuePaid) == EFirebaseAction::revenue_paid);
}  // namespace

void FirebaseAdsHandler::Handle(const AdReport& report) {
    Trace(report);
    if (report.revenue) {
        FirebaseHelper::RevenuePaid(*report.revenue);
    } else if (report.error) {
        FirebaseHelper::SendFailEvent(eventName, ActionOf(report.step), report.subject, *report.error);
    } else {
        FirebaseHelper::SendEvent(eventName, ActionOf(report.step), report.subject, IsFirst());
    }
    // Cleared last, so that the first show is itself traced and sent as first. A failed show
    // leaves the flag as it was.
    if (report.step == AdStep::Show) SetIsFirst(false);
}

void FirebaseAdsHandler::Trace(const AdReport& report) const {
    std::string text = report.TraceText();
    // A click is sent with the flag, but its trace line omits it.
    if (!report.error && !report.revenue && report.step != AdStep::Click) {
        text += IsFirst() ? ",  isFirst: True" : ",  isFirst: False";
    }
    DebugLogger::Log(*this, report.Operation(), text);
}

void FirebaseAdsHandler::SendInvalidImpression(const RevenuePaidInfo& info, std::string_view adType) const {
    // Built only to reuse the trace text; it never goes through Handle.
    const AdReport report{AdStep::RevenuePaid, info.AdUnitId, nullptr, &info};
    DebugLogger::Log(*this, "SendInvalidUnitIdEvent", report.TraceText());
    // Straight to the service: this is the one event without user properties.
    engine::Service<engine::ProductAnalytics>().LogEvent(engine::EnumName(EFirebaseEvent::ad_impression_invalid),
                                                         FirebaseHelper::ImpressionParameters(info, adType));
}

bool FirebaseAdsHandler::IsFirst() const {
    // A missing key reads as 1, so a fresh install counts as first.
    return engine::Preferences().GetInt(firstTimeKey, 1) == 1;
}

void FirebaseAdsHandler::SetIsFirst(bool isFirst) {
    engine::Preferences().SetBool(firstTimeKey, isFirst);
}

void NativeAdEventHandler_Firebase::Trace(const AdReport& report) const {
    DebugLogger::LogPlain(*this, report.Operation(), report.PlainText());
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
