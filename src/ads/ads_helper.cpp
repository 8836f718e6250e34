#include "ads/ads_helper.h"

#include <limits>
#include <memory>

#include "ads/ad_manager.h"
#include "ads/remote_config.h"
#include "ads/waiting.h"
#include "analytics/analytics_sender.h"
#include "app/data/custom_counter.h"
#include "app/framework/build_setting.h"
#include "app/statics/records.h"
#include "app/user/user.h"
#include "core/text/collection_extensions.h"
#include "core/text/text_colors.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/key_value_store.h"

namespace Varnolt::Tidepost::Ads {
namespace {
using namespace Common::StringExtension;
using BuildTools::BuildSetting;
using Core::AnalyticsV2::AnalyticsSender;
using engine::Format;
using engine::Log;
using engine::Static;
using Util::CollectionExtensions::IsNullOrEmpty;
using Util::ColorExtensions::Yellow;
using Varnolt::Ads::AdManager;
using Varnolt::Ads::AnswerOnce;

constexpr double kGuardSeconds = 30;
constexpr float kRewardedWait = 5;

struct BannerStatics {
    bool IsLoaded = false;
    bool IsVisibled = false;
    EBannerPosition BannerPositionEnum = EBannerPosition::Bottom;
};

// One request of a screen. Whatever answers its caller first, the ad layer, its guard or a newer request, answers it
// alone. Its guard runs until the ad layer has answered, since the layer may still hold its ad after a newer request.
struct InterstitialRequest {
    engine::Action _doneCallback;
    engine::RoutineHandle _coTimeOut;
    std::weak_ptr<AdManager::GatedInterstitial> gated;
};

struct InterstitialStatics {
    std::shared_ptr<InterstitialRequest> pending;
    bool Paused = false;
};

struct FocusStatics {
    engine::Ref<AdsHelper::InterstitialAppFocus::Dummy> watcher;
    engine::WallTime _dateTimeAtPaused{};
    double _limitSeconds = std::numeric_limits<double>::max();
};

bool IsCheatOn(std::string_view key) {
    return BuildSetting::IS_DEV() && engine::Preferences().GetInt(key) == 1;
}

// Lets go of the request before it calls back, so that the callback may ask again. The callback is the screen's: what
// it throws is logged, and the ad layer goes on with the other requests and the next ad.
void AnswerCaller(InterstitialRequest& request) {
    auto& statics = Static<InterstitialStatics>();
    if (statics.pending.get() == &request) statics.pending = nullptr;
    engine::RunLogged([&request] { AnswerOnce(request._doneCallback); });
}

// The ad layer's answer, which ends the request.
void AnswerInterstitial(InterstitialRequest& request) {
    Core::App::ReleaseCoroutine(request._coTimeOut);
    AnswerCaller(request);
}

void GiveUpOnInterstitial(const std::weak_ptr<InterstitialRequest>& waiting) {
    const auto request = waiting.lock();
    if (!request) return;
    request->_coTimeOut = {};  // it is this routine, which ends here
    // An ad that never reports back would hold the back end and leave every later request unanswered. The manager
    // answers it as not shown, which may already answer this request.
    AdManager::GiveUpInterstitial(request->gated);
    AnswerInterstitial(*request);
}
}  // namespace

void AdsHelper::PrintLog(ELogClassName className, std::string_view funcName, std::string_view log) {
    if (BuildSetting::IS_DEV()) Log::Info(Format("[{0}.{1}] {2}", engine::EnumName(className), funcName, log));
}

void AdsHelper::Banner::Load(EBannerPosition bannerPosition) {
    auto& banner = Static<BannerStatics>();
    if (std::exchange(banner.IsLoaded, true)) return;
    banner.BannerPositionEnum = bannerPosition;
    using enum AdManager::BannerPosiiton;
    AdManager::LoadBanner(bannerPosition == EBannerPosition::Bottom ? BOTTOM : TOP);
}

void AdsHelper::Banner::Show() {
    if (!IsLoaded()) return Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    Static<BannerStatics>().IsVisibled = true;
    AdManager::ShowBanner();
}

void AdsHelper::Banner::Hide() {
    if (std::exchange(Static<BannerStatics>().IsVisibled, false)) AdManager::HideBanner();
}

bool AdsHelper::Banner::IsLoaded() {
    return Static<BannerStatics>().IsLoaded;
}

bool AdsHelper::Banner::IsVisibled() {
    return Static<BannerStatics>().IsVisibled;
}

EBannerPosition AdsHelper::Banner::BannerPositionEnum() {
    return Static<BannerStatics>().BannerPositionEnum;
}

void AdsHelper::Interstitial::Show(EPlacement placement, engine::Action doneCallback) {
    _ShowInterstitial(engine::EnumName(placement), std::move(doneCallback));
}

void AdsHelper::Interstitial::ShowWithProb(EPlacement placement, const std::string& probKey,
                                           engine::Action doneCallback) {
    // The roll is 1 to 99, so a chance of 99 is already a certainty.
    if (GetRemoteConfigInt(probKey) < engine::Random::Range(1, 100)) return AnswerOnce(doneCallback);
    Show(placement, std::move(doneCallback));
}

void AdsHelper::Interstitial::ShowWithProb_CustomTimes(EPlacement placement, const std::string& probKey,
                                                       engine::Action doneCallback) {
    const auto counter = Quillon::Data::User::Instance();
    if (!counter || !counter->IsCustomCompleteTimes_Ad()) return AnswerOnce(doneCallback);
    ShowWithProb(placement, probKey, std::move(doneCallback));
}

void AdsHelper::Interstitial::_ShowInterstitial(const std::string& placement, engine::Action doneCallback) {
    const auto trace = [&placement](std::string_view step) {
        PrintLog(ELogClassName::Interstitial, "_ShowInterstitial", Format("{} placement: {}", step, placement));
    };
    trace("Begin.");
    if (HasNoAds() || IsOnSkippedCheat()) {
        trace(HasNoAds() ? "End. Has No ads." : "End. Is on skipped cheat.");
        return AnswerOnce(doneCallback);
    }

    engine::Resources::UnloadUnused();
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    const auto request = std::make_shared<InterstitialRequest>();
    request->_doneCallback = std::move(doneCallback);
    // The one it replaces is over for its caller: no ad. Its ad, if any, stays with the ad layer and its guard.
    if (const auto replaced = std::exchange(Static<InterstitialStatics>().pending, request)) AnswerCaller(*replaced);
    // That caller may have asked again, which replaced this request in turn.
    if (Static<InterstitialStatics>().pending != request) return trace("End.");
    // Without an app object there is no ad manager either, and the answer comes at once.
    if (Core::App::singleton()) {
        request->_coTimeOut = Varnolt::Ads::CallAfter(
            kGuardSeconds, [waiting = std::weak_ptr(request)] { GiveUpOnInterstitial(waiting); });
    }
    request->gated = AdManager::ShowInterstitialByCondition([request] { AnswerInterstitial(*request); }, placement);
    trace("End.");
}

bool AdsHelper::Interstitial::IsAdReady() {
    return AdManager::IsInterstitialReady();
}

bool AdsHelper::Interstitial::HasNoAds() {
    return Core::User::NoAds();
}

void AdsHelper::Interstitial::SetHasNoAds(bool value) {
    Core::User::SetNoAds(value);
}

bool AdsHelper::Interstitial::IsOnSkippedCheat() {
    return IsCheatOn(KEY_IS_SKIPPED_CHEAT);
}

void AdsHelper::Interstitial::SetIsOnSkippedCheat(bool value) {
    engine::Preferences().SetBool(KEY_IS_SKIPPED_CHEAT, value);
}

bool& AdsHelper::Interstitial::Paused() {
    return Static<InterstitialStatics>().Paused;
}

void AdsHelper::RewardedVideo::Show(std::string placement, std::string extInfo,
                                    std::function<void(bool)> doneCallback) {
    if (!doneCallback) doneCallback = [](bool) {};
    if (IsNullOrEmpty(placement)) return doneCallback(false);
    if (!IsNullOrEmpty(extInfo)) placement += "_" + extInfo;

    const auto trace = [](const std::string& log) {
        PrintLog(ELogClassName::RewardedVideo, "_ShowRewardedVideo", log);
    };
    trace("Begin. placement: " + placement);
    if (IsOnSkippedCheat()) {
        trace("End. Is on skipped cheat. placement: " + placement);
        return doneCallback(true);
    }

    // The adapter reports Show and Complete as well, and the dashboards count on both.
    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
    trace("Try show ad. placement: " + placement);
    const auto handler = [=](AdManager::Code result) {
        trace(Format("Callback from show ad. placement: {0},  result: {1}", placement, engine::EnumName(result)));
        trace("End. placement: " + placement);
        auto& reports = AnalyticsSender::AdsRewardedVideoEvent();
        const bool rewarded = result == AdManager::Code::REWARED;
        if (rewarded) {
            reports.Complete(placement);
            Core::User::SetIsRewardShown(true);
        } else {
            reports.FailedToShow(placement, Core::AnalyticsV2::EErrorFromType::Unknown, 0, "");
        }
        doneCallback(rewarded);
    };
    AdManager::ShowRewardedVideo(handler, placement, true, kRewardedWait);
}

bool AdsHelper::RewardedVideo::IsAdReady() {
    return AdManager::IsRewardedAdReady();
}

bool AdsHelper::RewardedVideo::IsOnSkippedCheat() {
    return IsCheatOn(KEY_IS_SKIPPED_CHEAT);
}

void AdsHelper::RewardedVideo::SetIsOnSkippedCheat(bool value) {
    engine::Preferences().SetBool(KEY_IS_SKIPPED_CHEAT, value);
}

void AdsHelper::InterstitialAppFocus::Init() {
    auto& focus = Static<FocusStatics>();
    if (Core::User::NoAds() || focus.watcher) return;
    focus.watcher = engine::GameObject::Create("AdsHelper_Interstitial_AppFocus").AddComponent<Dummy>();
    engine::DontDestroyOnLoad(focus.watcher->Object());
    const double limit = GetRemoteConfigDouble(Statics::RemoteConfig::IS_L_FOCUS);
    focus._limitSeconds = limit > 0 ? limit : DEFAULT_LS;
}

void AdsHelper::InterstitialAppFocus::DisableFocus() {
    Log::Info(Yellow("[AdsHelper_Interstitial_AppFocus] <color=#00ffff>Disable</color> Focus"));
    Static<FocusStatics>()._dateTimeAtPaused = engine::Time::Now();
}

void AdsHelper::InterstitialAppFocus::EnableFocus() {
    Log::Info(Yellow("[AdsHelper_Interstitial_AppFocus] <color=#ffff00>Enable</color> Focus"));
    const auto& focus = Static<FocusStatics>();
    if (Varnolt::Ads::SecondsSince(focus._dateTimeAtPaused) >= focus._limitSeconds) {
        Interstitial::Show(Interstitial::EPlacement::lobby, nullptr);
    }
}

}  // namespace Varnolt::Tidepost::Ads
