/*
 * Sends ad reports to GameAnalytics as ad events, after dropping the steps that the kind of ad
 * doesn't report. Each step is mapped to an ad action, and a failure also gets a reason derived
 * from its error code. Native ads bypass this and send every step as a design event.
 */
#include "analytics/ad_events/game_analytics_handlers.h"

#include "analytics/analytics_sender.h"
#include "analytics/debug_logger.h"
#include "engine/base/format.h"
#include "engine/platform/services.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {
namespace {
using engine::Format;
using engine::GameAnalytics;
using AdAction = GameAnalytics::AdAction;
using NoAdReason = GameAnalytics::NoAdReason;

AdAction ActionOf(AdStep reportedStep) {
    switch (reportedStep) {
        case AdStep::Loaded: return AdAction::Loaded;
        case AdStep::Show: return AdAction::Show;
        case AdStep::Complete: return AdAction::RewardReceived;
        case AdStep::Click: return AdAction::Clicked;
        // The four failures all end here and are told apart by their reason. A step such as Load,
        // if added to a kind's set, would also be sent as a failed show until it gets a case of
        // its own.
        default: return AdAction::FailedShow;
    }
}
}  // namespace

// The code table is applied to MaxSdk errors only; the same number from another source gives
// Unknown.
NoAdReason GameAnalyticHelper::GetAdError(const ErrorInfo& info) {
    return info.ErrorFromType == EErrorFromType::MaxSdk ? _GetAdError_FromMax(info) : NoAdReason::Unknown;
}

// Code 509 gives NoFill, for instance, while a code that isn't listed gives Unknown.
NoAdReason GameAnalyticHelper::_GetAdError_FromMax(const ErrorInfo& info) {
    switch (info.ErrorCode) {
        case 508:
        case 510: return NoAdReason::InternalError;
        case 509: return NoAdReason::NoFill;
        case 520: return NoAdReason::Offline;
        case 524:
        case 526: return NoAdReason::UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037: return NoAdReason::InvalidRequest;
        default: return NoAdReason::Unknown;
    }
}

GameAnalyticsAdsHandler::GameAnalyticsAdsHandler(AdType type, std::set<AdStep> furtherSteps)
    : type(type), reported(std::move(furtherSteps)) {
    // Added to the kind's own steps; a step named in both places is kept once.
    reported.insert({AdStep::Loaded, AdStep::FailedToLoad, AdStep::FailedToStart, AdStep::FailedToShow});
}

void GameAnalyticsAdsHandler::Handle(const AdReport& report) {
    // Comes before the trace, so a dropped step leaves no log line either. A banner's Show stops
    // here, while its Click goes on.
    if (!reported.contains(report.step)) return;
    // Revenue is only traced: the service has it from the ad mediation already.
    if (report.revenue) return DebugLogger::Log(*this, report.Operation(), Format("adUnitId: {}", report.subject));
    DebugLogger::Log(*this, report.Operation(), report.TraceText());

    auto& service = engine::Service<GameAnalytics>();
    // The subject is copied into the event, since the view in the report is good only for this
    // call.
    GameAnalytics::AdEvent event{ActionOf(report.step), type, AnalyticsSender::ADS_SDK_NAME,
                                 std::string(report.subject)};
    if (report.error) event.noAdReason = GameAnalyticHelper::GetAdError(*report.error);
    if (type == AdType::RewardedVideo && report.step == AdStep::Show) {
        service.StartTimer(report.subject);
        event.duration = service.StopTimer(report.subject);
    }
    service.SendAdEvent(event);
}

// Has no step filter, so revenue and failures are sent too. A show of "shop" becomes
// "NativeAd:Show:shop", with no value; an error's code appears only in the log.
void NativeAdEventHandler_GameAnalytics::Handle(const AdReport& report) {
    DebugLogger::LogPlain(*this, report.Operation(), report.PlainText());
    engine::Service<GameAnalytics>().SendDesignEvent(Format("NativeAd:{}:{}", report.Operation(), report.subject),
                                                     std::nullopt);
}

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
