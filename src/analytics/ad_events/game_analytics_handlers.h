#pragma once

#include <set>

#include "analytics/ad_events/ads_event_handler.h"
#include "engine/platform/reporting/game_analytics.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

class GameAnalyticHelper {
public:
    static engine::GameAnalytics::NoAdReason GetAdError(const ErrorInfo& info);

private:
    static engine::GameAnalytics::NoAdReason _GetAdError_FromMax(const ErrorInfo& info);
};

// Sends the steps that its kind of ad reports as ad events, and ignores the others.
class GameAnalyticsAdsHandler : public IAdsEventHandler {
protected:
    using AdType = engine::GameAnalytics::AdType;

    // Every kind reports Loaded and the failures to load, start and show; these steps come on top.
    GameAnalyticsAdsHandler(AdType type, std::set<AdStep> furtherSteps);
    void Handle(const AdReport& report) override;

private:
    AdType type;
    std::set<AdStep> reported;
};

class InterstitialEventHandler_GameAnalytics : public GameAnalyticsAdsHandler {
public:
    InterstitialEventHandler_GameAnalytics()
        : GameAnalyticsAdsHandler(AdType::Interstitial, {AdStep::Show, AdStep::Click, AdStep::RevenuePaid}) {}
};

class RewardedEventHandler_GameAnalytics : public GameAnalyticsAdsHandler {
public:
    RewardedEventHandler_GameAnalytics()
        : GameAnalyticsAdsHandler(AdType::RewardedVideo,
                                  {AdStep::Show, AdStep::Complete, AdStep::FailedToComplete, AdStep::RevenuePaid}) {}
};

class BannerEventHandler_GameAnalytics : public GameAnalyticsAdsHandler {
public:
    BannerEventHandler_GameAnalytics() : GameAnalyticsAdsHandler(AdType::Banner, {AdStep::Click}) {}
};

// The service has no ad type for these, so every step is a design event.
class NativeAdEventHandler_GameAnalytics : public IAdsEventHandler {
protected:
    void Handle(const AdReport& report) override;
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
