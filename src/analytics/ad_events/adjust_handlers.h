/*
 * Declares the handlers that take ad reports to Adjust, one for each of interstitial, rewarded and
 * banner ads. The shared base gets every report through Handle, and its constructor argument fixes
 * which impression count, if any, the kind takes part in. The interstitial handler also overrides
 * Handle, so its reports arrive there first.
 */
#pragma once

#include <optional>

#include "analytics/ad_events/ads_event_handler.h"
#include "analytics/ad_events/impression_counts.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

// Forwards revenue and, for a kind of ad that is counted, reports the counts that have a token.
class AdjustAdsHandler : public IAdsEventHandler {
protected:
    explicit AdjustAdsHandler(std::optional<CountedAd> counted) : counted(counted) {}
    void Handle(const AdReport& report) override;

private:
    void TrySendImpressionEvent(const ImpressionCount& count) const;

    // Empty for banners, so test it before reading the value.
    std::optional<CountedAd> counted;
};

class InterstitialEventHandler_Adjust : public AdjustAdsHandler {
public:
    InterstitialEventHandler_Adjust() : AdjustAdsHandler(CountedAd::Interstitial) {}

protected:
    void Handle(const AdReport& report) override;
};

class RewardedEventHandler_Adjust : public AdjustAdsHandler {
public:
    RewardedEventHandler_Adjust() : AdjustAdsHandler(CountedAd::RewardedVideo) {}
};

class BannerEventHandler_Adjust : public AdjustAdsHandler {
public:
    BannerEventHandler_Adjust() : AdjustAdsHandler(std::nullopt) {}
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
