/*
 * Declares the Firebase handlers, which differ in event name, in the preference key for the first
 * show and, for native ads, in how they trace. The base does the sending, so a new kind needs
 * little more than a constructor. The interstitial and rewarded handlers also offer a call for
 * invalid impressions, outside the twelve common operations.
 */
#pragma once

#include "analytics/ad_events/ads_event_handler.h"
#include "analytics/firebase_vocabulary.h"

namespace Varnolt::Core::AnalyticsV2::Handlers {

// One event name for each kind of ad, with the step as its "action".
class FirebaseAdsHandler : public IAdsEventHandler {
protected:
    FirebaseAdsHandler(EFirebaseEvent eventName, std::string_view firstTimeKey)
        : eventName(eventName), firstTimeKey(firstTimeKey) {}

    void Handle(const AdReport& report) override;
    // Runs at the start of Handle, before the first-show flag can change.
    virtual void Trace(const AdReport& report) const;
    void SendInvalidImpression(const RevenuePaidInfo& info, std::string_view adType) const;

private:
    // True up to and including the first show of this kind since the install.
    bool IsFirst() const;
    void SetIsFirst(bool isFirst);

    EFirebaseEvent eventName;
    // A view, not a copy: the text must outlive the handler, as the literals below do. Each kind
    // has its own key, so showing a banner doesn't end the first-show period of interstitials. A
    // renamed key would make existing installs count as first again.
    std::string_view firstTimeKey;
};

class InterstitialEventHandler_Firebase : public FirebaseAdsHandler {
public:
    InterstitialEventHandler_Firebase() : FirebaseAdsHandler(EFirebaseEvent::ad_interstitial, "av2_ieh_if") {}
    // Not an IAdsEventHandler operation, so a caller needs this handler type itself.
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) const { SendInvalidImpression(info, "interstitial"); }
};

class RewardedEventHandler_Firebase : public FirebaseAdsHandler {
public:
    RewardedEventHandler_Firebase() : FirebaseAdsHandler(EFirebaseEvent::ad_rewarded, "av2_reh_if") {}
    void SendInvalidUnitIdEvent(const RevenuePaidInfo& info) const { SendInvalidImpression(info, "reward_video"); }
};

class BannerEventHandler_Firebase : public FirebaseAdsHandler {
public:
    BannerEventHandler_Firebase() : FirebaseAdsHandler(EFirebaseEvent::ad_banner, "av2_beh_if") {}
};

class NativeAdEventHandler_Firebase : public FirebaseAdsHandler {
public:
    NativeAdEventHandler_Firebase() : FirebaseAdsHandler(EFirebaseEvent::ad_native, "av2_naeh_if") {}

protected:
    void Trace(const AdReport& report) const override;
};

}  // namespace Varnolt::Core::AnalyticsV2::Handlers
