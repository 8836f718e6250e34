/*
 * Forwards ad reports to the attribution service, either as the revenue of an impression or as
 * events for impression counts. The interstitial handler adds a log line for the start step and
 * leaves the rest to the shared handler.
 */
#include "analytics/ad_events/adjust_handlers.h"

#include "analytics/debug_logger.h"
#include "engine/base/format.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

using engine::Attribution;
using engine::Service;

void AdjustAdsHandler::Handle(const AdReport& report) {
    // Revenue is tested first, so a report that carries it is never counted as an impression here,
    // even at the Show step.
    if (const RevenuePaidInfo* info = report.revenue) {
        DebugLogger::Log(*this, report.Operation(), report.TraceText());
        Service<Attribution>().SendAdRevenue({.source = "applovin_max_sdk",
                                              .revenue = info->Revenue,
                                              .currency = "USD",
                                              .network = info->NetworkName,
                                              .unit = info->AdUnitId,
                                              .placement = info->Placement});
    } else if (report.step == AdStep::Show && counted) {
        DebugLogger::Log(*this, report.Operation(), report.TraceText());
        // One impression can yield several counts, and each is tried on its own.
        for (const ImpressionCount& count : CountImpression(*counted)) TrySendImpressionEvent(count);
    }
}

void AdjustAdsHandler::TrySendImpressionEvent(const ImpressionCount& count) const {
    const std::string token = count.Token();
    // A count without a token is neither logged nor sent.
    if (token.empty()) return;
    DebugLogger::Log(*this, "TrySendImpressionEvent",
                     engine::Format("valueStyle: {},  value: {}", engine::EnumName(count.valueStyle), count.value));
    Service<Attribution>().SendEvent(token);
}

void InterstitialEventHandler_Adjust::Handle(const AdReport& report) {
    // The shared handler logs nothing for a start without revenue, so it is traced here.
    if (report.step == AdStep::Start) DebugLogger::Log(*this, report.Operation(), report.TraceText());
    AdjustAdsHandler::Handle(report);
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
