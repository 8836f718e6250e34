/*
 * Logs each report and, for a counted kind of ad, raises the stored impression counts on a show,
 * logging the tokens that would be due.
 */
#include "analytics/ad_events/dummy_handlers.h"

#include "analytics/debug_logger.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

void DummyAdsHandler::Handle(const AdReport& report) {
    DebugLogger::LogPlain(*this, report.Operation(), report.TraceText());
    if (report.step != AdStep::Show || !counted) return;
    // Runs once per show and saves both counts, even when neither has a token.
    for (const ImpressionCount& count : CountImpression(*counted)) {
        const std::string token = count.Token();
        if (!token.empty()) DebugLogger::LogPlain(*this, "TrySendImpressionEvent", "token: " + token);
    }
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
