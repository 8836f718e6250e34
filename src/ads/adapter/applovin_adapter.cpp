/*
 * Starts the mediation service, wires up its events and runs the banner. Init() only registers for
 * the end of the start-up; OnInitialized() then sets the privacy values, attaches the listeners
 * and begins the first loads. A banner appears once it is both loaded and wanted, and whichever of
 * the two comes second displays it. Click and revenue reporting is shared by the three ad formats.
 */
#include "ads/adapter/applovin_adapter.h"

#include "analytics/analytics_sender.h"
#include "app/framework/build_setting.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/reporting/game_analytics.h"
#include "engine/platform/services.h"
#include "engine/storage/key_value_store.h"

namespace Varnolt::Ads::Adapter {
namespace {
using BuildTools::BuildSetting;
using Core::AnalyticsV2::AnalyticsSender;
using engine::Format;
using engine::Log;

constexpr std::string_view kDebuggerOpenedKey = "SDK_TEST";
}  // namespace

const std::string& ApplovinAdapter::InterstitialAdUnitId() {
    return BuildSetting::INTERSTITIAL_AD_ID();
}

const std::string& ApplovinAdapter::RewardedAdUnitId() {
    return BuildSetting::REWARDED_AD_ID();
}

const std::string& ApplovinAdapter::BannerAdUnitId() {
    return BuildSetting::BANNER_AD_ID();
}

engine::AdMediation& ApplovinAdapter::Service() {
    return engine::Service<Mediation>();
}

void ApplovinAdapter::LogFailure(std::string_view what, const Mediation::ErrorInfo& error) {
    Log::Info(Format("{} with error code: {} ({})", what, engine::EnumName(error.code), error.message));
}

// The analytics timer bears the name of the rewarded placement, and is paused and resumed only
// while a rewarded request awaits its answer. At other times the stored placement belongs to a
// finished request.
void ApplovinAdapter::OnAppPaused(bool pauseStatus) {
    if (!_rewardedVideoCallback) return;
    auto& timers = engine::Service<engine::GameAnalytics>();
    if (pauseStatus) {
        timers.PauseTimer(_rewardedPlacement);
    } else {
        timers.ResumeTimer(_rewardedPlacement);
    }
}

void ApplovinAdapter::Init() {
    if (_isInitialized) return;
    Log::Info("ApplovinAdapter.Init");
    _isInitialized = true;
    // Registered before Initialize(), so that the event cannot be missed however soon it comes.
    Service().initialized.Add(this, &ApplovinAdapter::OnInitialized);
    Service().SetSdkKey(BuildSetting::APPLOVIN_SDK_KEY());
    Service().Initialize();
    if (BuildSetting::IS_DEV()) Service().SetVerboseLogging(true);
}

void ApplovinAdapter::OnInitialized() {
    Log::Info("MAX SDK Initialized");
    // Fixed values: the player's answers to the consent sheet do not reach the service.
    Service().SetHasUserConsent(true);
    Service().SetIsAgeRestrictedUser(false);
    Service().SetDoNotSell(false);

    // Each format's listeners are attached before its first load, so that the result of that load
    // is heard.
    ListenToInterstitials();
    LoadInterstitial();
    ListenToRewardedVideos();
    LoadRewardedAd();
    ListenToBanners();

    if (BuildSetting::IS_DEV() && engine::Preferences().GetInt(kDebuggerOpenedKey) == 0) {
        // Stored before the debugger opens, so it opens by itself only once for as long as the
        // preference is kept.
        engine::Preferences().SetInt(kDebuggerOpenedKey, 1);
        Service().OpenDebugger();
    }
}

// `reports` is asked only when there is something to report, since asking starts the analytics layer.
void ApplovinAdapter::ReportClicksAndRevenue(Mediation::Events& events, std::string format, Reports& (*reports)()) {
    // The handlers outlive this call, so the format name and the function pointer are captured by
    // value.
    events.clicked.Add(this, [format, reports](std::string_view adUnitId, const Mediation::AdInfo& ad) {
        Log::Info(Format("{} clicked, network: {}", format, ad.networkName));
        reports().Click(adUnitId);
    });
    events.revenuePaid.Add(this, [reports](std::string_view adUnitId, const Mediation::AdInfo& ad) {
        reports().RevenuePaid(adUnitId,
                              {ad.networkName, ad.adUnitIdentifier, ad.placement, ad.networkPlacement, ad.revenue});
    });
}

void ApplovinAdapter::ListenToBanners() {
    Mediation::Events& events = Service().banner;
    events.loaded.Add(this, [this](auto&&...) {
        _bannerLoaded = true;
        Log::Info("Banner loaded");
        // Not wanted yet: the flag alone is kept, and ShowBanner() displays the banner later.
        // While it is wanted, each load event reports a show and displays it again.
        if (!_bannerShow) return;
        AnalyticsSender::AdsBannerEvent().Show(BannerAdUnitId());
        DisplayBanner();
    });
    events.loadFailed.Add(this, [this](auto, const auto& error) {
        _bannerLoaded = false;
        LogFailure("Banner failed to load", error);
    });
    ReportClicksAndRevenue(events, "Banner", []() -> Reports& { return AnalyticsSender::AdsBannerEvent(); });
}

void ApplovinAdapter::LoadBanner(AdManager::BannerPosiiton position) {
    if (BannerAdUnitId().empty()) return;
    _bannerPosition = position;
    CreateMaxBanner();
}

void ApplovinAdapter::CreateMaxBanner() {
    // A banner is created only while none is wanted, so LoadBanner() has to come before
    // ShowBanner(). A position given while it is wanted is stored, and applies when a banner is
    // next created.
    if (_bannerShow) return;
    using enum Mediation::BannerPosition;
    Service().CreateBanner(BannerAdUnitId(),
                           _bannerPosition == AdManager::BannerPosiiton::TOP ? TopCenter : BottomCenter);
}

void ApplovinAdapter::ShowBanner() {
    _bannerShow = true;
    if (_bannerLoaded) DisplayBanner();
}

void ApplovinAdapter::DisplayBanner() {
    Service().SetBannerBackground(BannerAdUnitId(), {0, 0, 0, 1});
    Service().ShowBanner(BannerAdUnitId());
}

// Destroys the banner as well as hiding it, so LoadBanner() has to create it again before the next
// show. Clearing the flag is what lets CreateMaxBanner() do so.
void ApplovinAdapter::HideBanner() {
    _bannerShow = false;
    Service().HideBanner(BannerAdUnitId());
    Service().DestroyBanner(BannerAdUnitId());
}

}  // namespace Varnolt::Ads::Adapter
