#pragma once

#include <optional>

#include "analytics/ad_events/ads_event_handler.h"
#include "analytics/ad_events/impression_counts.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

// Logs every call and sends nothing. It counts impressions as the attribution handlers do, so use it in their place,
// not beside them.
class DummyAdsHandler : public IAdsEventHandler {
protected:
    explicit DummyAdsHandler(std::optional<CountedAd> counted = std::nullopt) : counted(counted) {}
    void Handle(const AdReport& report) override;

private:
    std::optional<CountedAd> counted;
};

class InterstitialEventHandler_Dummy : public DummyAdsHandler {
public:
    InterstitialEventHandler_Dummy() : DummyAdsHandler(CountedAd::Interstitial) {}
};

class RewardedEventHandler_Dummy : public DummyAdsHandler {
public:
    RewardedEventHandler_Dummy() : DummyAdsHandler(CountedAd::RewardedVideo) {}
};

class BannerEventHanlder_Dummy : public DummyAdsHandler {};

class NativeAdEventHandler_Dummy : public DummyAdsHandler {};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
