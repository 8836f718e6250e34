#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analytics/ad_events/ads_event_delegator.h"
#include "analytics/families/custom_events.h"
#include "analytics/families/design_events.h"
#include "analytics/families/funnel_events.h"
#include "analytics/families/notification_events.h"
#include "analytics/families/payment_events.h"
#include "analytics/families/resource_events.h"
#include "analytics/settings/analytics_v2_settings.h"
#include "analytics/stage/stage_event_delegator.h"
#include "engine/platform/reporting/product_analytics.h"

namespace Varnolt::Core::AnalyticsV2 {

// The way into the analytics layer: AnalyticsSender::AdsBannerEvent().Show("top").
class AnalyticsSender {
public:
    static constexpr const char* ASSET_FILE_NAME = "AnalyticsV2Settings";
    static constexpr const char* ADS_SDK_NAME = "applovin";
    static constexpr const char* KEY_IsNotWatchedRewardedAdsYet = "sa_s_key_inwray";

    // Starts the layer, once. A start that throws is made again from the beginning by the next call.
    static void Init();
    static bool IsInited();
    // Null before the start, and in a build without the record.
    static const AnalyticsV2Settings* Settings();

    // Each starts the layer first.
    static Delegator::StageEventDelegator& StageEvent();
    static Delegator::InterstitialEventDelegator& AdsInterstitialEvent();
    static Delegator::RewardedEventDelegator& AdsRewardedVideoEvent();
    static Delegator::BannerEventDelegator& AdsBannerEvent();
    static Delegator::NativeAdEventDelegator& NativeAdEvent();
    static Delegator::ResourceEventDelegator& ResourceEvent();
    static Delegator::FunnelEventDelegator& FunnelEvent();
    static Delegator::CustomEventDelegator& CustomEvent();
    static Delegator::PaymentEventDelegator& PaymentEvent();
    static Delegator::DesignEventDelegator& DesignEvent();
    static Delegator::MobileNotificationEventDelegate& MobileNotificationEvent();

    // Pauses or resumes the timer of that placement.
    static void OnAppPaused(bool pauseStatus, std::string_view placement);

    // Each kind of value has a table of its own; in removing, the value only picks the table.
    static void AddUserProperty(std::string key, std::string value);
    static void AddUserProperty(std::string key, std::int64_t value);
    static void AddUserProperty(std::string key, double value);
    static void RemoveUserProperty(std::string_view key, std::string_view value);
    static void RemoveUserProperty(std::string_view key, std::int64_t value);
    static void RemoveUserProperty(std::string_view key, double value);
    // Texts, then integers, then floating-point numbers, each in the order first added.
    static void TryAppendUserPropertiesToFBParam(engine::EventParameters& fbParams);

private:
    static void LoadSettings();
    static void SendFirstOpenEvent();
    static bool IsSendedEvent(std::string_view eventName);
    static void SetSendedEvent(std::string_view eventName);
};

}  // namespace Varnolt::Core::AnalyticsV2
