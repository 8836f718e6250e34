/*
 * Ties each kind of ad to its own set of back-end handlers. Each override adds a single handler
 * type, so a new back end for a kind means another override here and in the header. The handlers
 * share the IAdsEventHandler interface, which lets the delegator treat them alike.
 */
#include "analytics/ad_events/ads_event_delegator.h"

#include "analytics/ad_events/adjust_handlers.h"
#include "analytics/ad_events/firebase_handlers.h"
#include "analytics/ad_events/game_analytics_handlers.h"

namespace Varnolt::Core::AnalyticsV2::Delegator {

using namespace Handlers;

void InterstitialEventDelegator::TryAddGameAnalyticsHandler() {
    Add<InterstitialEventHandler_GameAnalytics>();
}

void InterstitialEventDelegator::TryAddFirebaseHandler() {
    Add<InterstitialEventHandler_Firebase>();
}

void InterstitialEventDelegator::TryAddAdjust() {
    Add<InterstitialEventHandler_Adjust>();
}

void RewardedEventDelegator::TryAddGameAnalyticsHandler() {
    Add<RewardedEventHandler_GameAnalytics>();
}

void RewardedEventDelegator::TryAddFirebaseHandler() {
    Add<RewardedEventHandler_Firebase>();
}

void RewardedEventDelegator::TryAddAdjust() {
    Add<RewardedEventHandler_Adjust>();
}

void BannerEventDelegator::TryAddGameAnalyticsHandler() {
    Add<BannerEventHandler_GameAnalytics>();
}

void BannerEventDelegator::TryAddFirebaseHandler() {
    Add<BannerEventHandler_Firebase>();
}

// The banner handler is built without a counted kind, unlike the interstitial and rewarded ones.
void BannerEventDelegator::TryAddAdjust() {
    Add<BannerEventHandler_Adjust>();
}

void NativeAdEventDelegator::TryAddGameAnalyticsHandler() {
    Add<NativeAdEventHandler_GameAnalytics>();
}

// No Adjust override follows for native ads: that hook stays as the base class has it.
void NativeAdEventDelegator::TryAddFirebaseHandler() {
    Add<NativeAdEventHandler_Firebase>();
}

}  // namespace Varnolt::Core::AnalyticsV2::Delegator
