/*
 * Starts the analytics layer on first use and hands out its event delegators. All state sits in
 * one SenderState: the accessors go through Started, which runs Init, while the user properties
 * and settings are read straight from State and don't trigger a start. Init loads the settings,
 * sets up the delegators and GameAnalytics, then reports the first open and the player's
 * dimension.
 */
#include "analytics/analytics_sender.h"

#include <algorithm>

#include "analytics/debug_logger.h"
#include "analytics/settings/adjust_event_settings.h"
#include "app/data/settings_record.h"
#include "engine/platform/application.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/platform/reporting/game_analytics.h"
#include "engine/platform/services.h"
#include "engine/storage/key_value_store.h"

namespace Varnolt::Core::AnalyticsV2 {
namespace {
using namespace Delegator;
using engine::Log;
using engine::Preferences;
using engine::Service;

// Holds the version that the player first ran. A renamed key would make every player new again,
// since a missing entry counts as the current version.
constexpr std::string_view kFirstVersionKey = "C_V";

// Properties of one value type, at most one per name, in the order in which they were added.
template <class T>
class UserProperties {
public:
    void Add(std::string key, T value) {
        const auto found = std::ranges::find(properties, key, &CustomEventParam<T>::Name);
        if (found == properties.end()) {
            properties.emplace_back(std::move(key), std::move(value));
        } else {
            // Replaces the value in place: adding a, b and then a again leaves a first, with its
            // new value.
            found->Value = std::move(value);
        }
    }
    // An unknown name is ignored. A property that is removed and added again moves to the end.
    void Remove(std::string_view key) {
        std::erase_if(properties, [key](const auto& property) { return property.Name == key; });
    }
    void AppendTo(engine::EventParameters& parameters) const {
        for (const auto& property : properties) parameters.push_back({property.Name, property.Value});
    }

private:
    std::vector<CustomEventParam<T>> properties;
};

struct SenderState {
    StageEventDelegator _stageEventDelegator;
    InterstitialEventDelegator _interstitialEventDelegator;
    RewardedEventDelegator _rewardedEventDelegator;
    BannerEventDelegator _bannerEventDelegator;
    NativeAdEventDelegator _nativeAdEventDelegator;
    ResourceEventDelegator _resourceEventDelegator;
    FunnelEventDelegator _funnelEventDelegator;
    CustomEventDelegator _customEventDelegator;
    PaymentEventDelegator _paymentEventDelegator;
    DesignEventDelegator _designEventDelegator;
    MobileNotificationEventDelegate _mobileNotificationEventDelegate;

    // Settings gives out a pointer into this. LoadSettings never replaces a loaded record, so that
    // pointer stays good.
    std::optional<AnalyticsV2Settings> _settings;
    bool isInited = false;

    // The tables don't know of each other: a name added as both a text and an integer is kept, and
    // later appended, twice.
    UserProperties<std::string> _userPropertySet_String;
    UserProperties<std::int64_t> _userPropertySet_Long;
    UserProperties<double> _userPropertySet_Double;
};

// Doesn't start the layer, so properties can be added before Init has run.
SenderState& State() {
    return engine::Static<SenderState>();
}

// Cheap once the layer is running, as Init then returns at its flag.
SenderState& Started() {
    AnalyticsSender::Init();
    return State();
}

// Drops what a start that failed has left in it.
void InitDelegator(IEventDelegator& delegator) {
    delegator.Release();
    delegator.Init();
}

// A player is new for as long as the version that they first ran is the one installed.
void ReportUserDimension() {
    const std::string& version = engine::Application::Version();
    // A player who starts on 1.2 is "NEW" and has 1.2 stored. After an update to 1.3 the stored
    // 1.2 no longer matches, so they become "OLD", and the entry is left untouched from then on.
    const bool isNew = Preferences().GetString(kFirstVersionKey, version) == version;
    Service<engine::GameAnalytics>().SetCustomDimension01(isNew ? "NEW" : "OLD");
    if (isNew) Preferences().SetString(kFirstVersionKey, version);
}
}  // namespace

// The flag is set last, so a step that throws makes the next call repeat them all. Until then,
// nothing called from here may use the event accessors: they would enter Init again from within.
void AnalyticsSender::Init() {
    SenderState& state = State();
    if (state.isInited) return;
    // A missing record is only logged; the start goes on without settings.
    LoadSettings();

    InitDelegator(state._stageEventDelegator);
    InitDelegator(state._interstitialEventDelegator);
    InitDelegator(state._rewardedEventDelegator);
    InitDelegator(state._bannerEventDelegator);
    InitDelegator(state._nativeAdEventDelegator);
    InitDelegator(state._resourceEventDelegator);
    InitDelegator(state._funnelEventDelegator);
    InitDelegator(state._customEventDelegator);
    InitDelegator(state._paymentEventDelegator);
    InitDelegator(state._designEventDelegator);
    InitDelegator(state._mobileNotificationEventDelegate);

    auto& gameAnalytics = Service<engine::GameAnalytics>();
    // GameAnalytics expects its build to be configured before it is initialized.
    gameAnalytics.UseAppVersionAsBuild();
    gameAnalytics.Initialize();
    gameAnalytics.SubscribeToAdImpressions();

    SendFirstOpenEvent();
    ReportUserDimension();
    state.isInited = true;
}

bool AnalyticsSender::IsInited() {
    return State().isInited;
}

// Doesn't start the layer, so call Init first if the record is needed.
const AnalyticsV2Settings* AnalyticsSender::Settings() {
    return State()._settings ? &*State()._settings : nullptr;
}

StageEventDelegator& AnalyticsSender::StageEvent() {
    return Started()._stageEventDelegator;
}

InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() {
    return Started()._interstitialEventDelegator;
}

RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() {
    return Started()._rewardedEventDelegator;
}

BannerEventDelegator& AnalyticsSender::AdsBannerEvent() {
    return Started()._bannerEventDelegator;
}

NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() {
    return Started()._nativeAdEventDelegator;
}

ResourceEventDelegator& AnalyticsSender::ResourceEvent() {
    return Started()._resourceEventDelegator;
}

FunnelEventDelegator& AnalyticsSender::FunnelEvent() {
    return Started()._funnelEventDelegator;
}

CustomEventDelegator& AnalyticsSender::CustomEvent() {
    return Started()._customEventDelegator;
}

PaymentEventDelegator& AnalyticsSender::PaymentEvent() {
    return Started()._paymentEventDelegator;
}

DesignEventDelegator& AnalyticsSender::DesignEvent() {
    return Started()._designEventDelegator;
}

MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
    return Started()._mobileNotificationEventDelegate;
}

// Goes directly to the service, without starting the layer.
void AnalyticsSender::OnAppPaused(bool pauseStatus, std::string_view placement) {
    if (pauseStatus) {
        Service<engine::GameAnalytics>().PauseTimer(placement);
    } else {
        Service<engine::GameAnalytics>().ResumeTimer(placement);
    }
}

void AnalyticsSender::AddUserProperty(std::string key, std::string value) {
    State()._userPropertySet_String.Add(std::move(key), std::move(value));
}

// A plain int fits this overload and the double one equally well and won't compile, so pass a
// std::int64_t.
void AnalyticsSender::AddUserProperty(std::string key, std::int64_t value) {
    State()._userPropertySet_Long.Add(std::move(key), value);
}

void AnalyticsSender::AddUserProperty(std::string key, double value) {
    State()._userPropertySet_Double.Add(std::move(key), value);
}

void AnalyticsSender::RemoveUserProperty(std::string_view key, std::string_view /*value*/) {
    State()._userPropertySet_String.Remove(key);
}

// A property added as a text stays if it is removed with an integer, as only this table is
// searched.
void AnalyticsSender::RemoveUserProperty(std::string_view key, std::int64_t /*value*/) {
    State()._userPropertySet_Long.Remove(key);
}

void AnalyticsSender::RemoveUserProperty(std::string_view key, double /*value*/) {
    State()._userPropertySet_Double.Remove(key);
}

// Adds to what the caller has already put in, without looking for names that are there twice.
void AnalyticsSender::TryAppendUserPropertiesToFBParam(engine::EventParameters& fbParams) {
    State()._userPropertySet_String.AppendTo(fbParams);
    State()._userPropertySet_Long.AppendTo(fbParams);
    State()._userPropertySet_Double.AppendTo(fbParams);
}

void AnalyticsSender::LoadSettings() {
    auto& settings = State()._settings;
    // Reached when an earlier start loaded the record but failed in a later step.
    if (settings) return Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
    settings = FindSettingsRecord<AnalyticsV2Settings>(engine::Format("Varnolt/{}", ASSET_FILE_NAME));
    if (!settings) return Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
}

void AnalyticsSender::SendFirstOpenEvent() {
    std::string token;
    AdjustEventSettings::Instance().TryGetFirstOpenEventToken(AdjustEventSettings::EFirstOpenStyle::App, token);
    // The token doubles as the preference key of the sent mark, so a changed token is sent once
    // more on existing installs. With no token configured, nothing is sent or marked.
    if (token.empty() || IsSendedEvent(token)) return;
    // Marked first: an install that is counted twice does more harm than one that is lost.
    SetSendedEvent(token);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + token);
    Service<engine::Attribution>().SendEvent(token);
}

bool AnalyticsSender::IsSendedEvent(std::string_view eventName) {
    return Preferences().GetInt(eventName) == 1;
}

void AnalyticsSender::SetSendedEvent(std::string_view eventName) {
    Preferences().SetInt(eventName, 1);
    // Flushed at once, so that the mark is stored before the caller sends the event.
    Preferences().Flush();
}

}  // namespace Varnolt::Core::AnalyticsV2
