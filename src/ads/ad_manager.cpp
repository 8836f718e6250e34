#include "ads/ad_manager.h"

#include <algorithm>

#include "ads/adapter/applovin_adapter.h"
#include "ads/funnel.h"
#include "ads/remote_config.h"
#include "ads/waiting.h"
#include "app/data/web_setting.h"
#include "app/statics/records.h"
#include "app/user/user.h"
#include "core/text/collection_extensions.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/platform/reporting/header_bidding.h"
#include "engine/platform/services.h"

namespace Varnolt::Ads {
namespace {
using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using engine::Format;
using engine::Time;
using Statics::RemoteConfig;
using Tidepost::Common::StringExtension::GetRemoteConfigInt;
using Tidepost::Common::StringExtension::GetRemoteConfigValue;

constexpr float kInterstitialWait = 5;
constexpr int kShortestCoolDown = 5;

struct ManagerStatics {
    engine::Ref<AdManager> singleton;
    bool Enable = true;
    bool EnablePauseAd = false;
    engine::WallTime _prvTime{};  // when the rate window opened
    int _adCounter = 0;           // requests in it since the one that opened it
};

ManagerStatics& State() {
    return engine::Static<ManagerStatics>();
}

bool Refuse(const std::string& reason) {
    engine::Log::Info("<color=#ff5555>[AdManager.CheckInterstitial]</color> " + reason);
    return false;
}

bool CheckRateWindow() {
    auto parts = Util::CollectionExtensions::ToStringList(GetRemoteConfigValue(RemoteConfig::IS_N_SECSHOW), ';');
    parts.resize(2);
    const int seconds = RemoteConfig::IntValue(parts[0]);
    const int furtherRequests = RemoteConfig::IntValue(parts[1]);

    if (SecondsSince(State()._prvTime) > seconds) {
        State()._prvTime = Time::Now();
        State()._adCounter = 0;
        return true;
    }
    if (State()._adCounter++ < furtherRequests) return true;
    return Refuse(Format("{0} 초당 {1} 번 노출 보다 많이 불렸습니다.", seconds, furtherRequests));
}
}  // namespace

void AdManager::Init() {
    if (singleton()) return;
    auto& manager = engine::GameObject::Create("AdManager").AddComponent<AdManager>();
    State().singleton = manager;
    manager._adapter = std::make_shared<Adapter::ApplovinAdapter>();
    engine::Log::Info("ApplovinAdapter");
    engine::Service<engine::HeaderBidding>().SetApplicationInfo(
        Format("{}/store/apps/details?id={}", WebSetting()["store"].AsString(), engine::Application::Identifier()));
    manager._adapter->Init();
    engine::DontDestroyOnLoad(manager.Object());
}

engine::Ref<AdManager> AdManager::singleton() {
    return State().singleton;
}

bool AdManager::Enable() {
    return State().Enable;
}

void AdManager::SetEnable(bool value) {
    State().Enable = value;
}

bool AdManager::EnablePauseAd() {
    return State().EnablePauseAd;
}

void AdManager::SetEnablePauseAd(bool value) {
    State().EnablePauseAd = value;
}

bool AdManager::IsRewardedAdReady() {
    return Available() && Available()->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideo(RewardedCallback callback, std::string placement, bool waitUntilLoaded,
                                  float timeOut) {
    if (auto* adapter = Available()) {
        adapter->ShowRewardedVideo(std::move(callback), std::move(placement), waitUntilLoaded, timeOut);
    } else if (callback) {
        callback(Code::FAIL);
    }
}

void AdManager::LoadInterstitial() {
    if (auto* adapter = Backend()) adapter->LoadInterstitial();
}

bool AdManager::IsInterstitialReady() {
    return Backend() && Backend()->IsInterstitialReady();
}

void AdManager::ShowInterstitial(InterstitialCallback callback, std::string interstitialPlacement, bool waitUntilLoaded,
                                 float /*timeOut*/) {
    if (auto* adapter = Available()) {
        adapter->ShowInterstitial(std::move(callback), std::move(interstitialPlacement), waitUntilLoaded,
                                  kInterstitialWait);
    } else if (callback) {
        callback(false);
    }
}

void AdManager::CancelInterstitial() {
    if (singleton()) singleton()->Cancel_Interstitial();
}

void AdManager::Cancel_Interstitial() {
    if (_adapter) _adapter->CancelInterstitial();
}

void AdManager::HideInterstitial() {
    if (auto* adapter = Backend()) adapter->HideInterstitial();
}

void AdManager::LoadBanner(BannerPosiiton position) {
    if (auto* adapter = Available()) adapter->LoadBanner(position);
}

void AdManager::ShowBanner() {
    if (auto* adapter = Available()) adapter->ShowBanner();
}

void AdManager::HideBanner() {
    if (auto* adapter = Backend()) adapter->HideBanner();
}

void AdManager::ShowInterstitialByCondition(engine::Action callback, std::string placement) {
    if (!callback) callback = [] {};
    SendFunnel(Funnel::ADFN_ISC_S);
    if (!Available()) return callback();
    SendFunnel(Funnel::ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = "levelend";

    if (!CheckInterstitial(Core::User::Stage())) {
        if (!IsInterstitialReady()) LoadInterstitial();
        return callback();
    }

    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    SendFunnel(Funnel::ADFN_ISC_6_TRY);
    const auto answer = [callback, placement](bool shown) {
        if (shown) {
            SendFunnel(Funnel::ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(placement);
        } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
        }
        callback();
    };
    ShowInterstitial(answer, placement, true, kInterstitialWait);
}

bool AdManager::CheckInterstitial(int stage) {
    SendFunnel(Funnel::ADFN_ISC_2_ON);
    if (GetRemoteConfigInt(RemoteConfig::IS_ON) == 0) return Refuse("꺼져있는 상태 입니다.");

    SendFunnel(Funnel::ADFN_ISC_3_LV);
    if (stage < GetRemoteConfigInt(RemoteConfig::IS_START_LV)) {
        return Refuse(Format("노출 시작 스테이지에 도달하지 못했습니다. stage: {0}", Core::User::Stage()));
    }

    SendFunnel(Funnel::ADFN_ISC_4_INTER);
    const double elapsed = SecondsSince(Core::User::LastAdTime());
    const int interval = GetRemoteConfigInt(RemoteConfig::IS_INTERVAL);
    if (elapsed < std::max(kShortestCoolDown, interval)) {
        return Refuse(Format("노출 쿨타임 중 입니다. timeSec: {0},  interval: {1}", elapsed, interval));
    }

    SendFunnel(Funnel::ADFN_ISC_5_N_N);
    return CheckRateWindow();
}

void AdManager::Awake() {
    if (singleton() && singleton().Get() != this) engine::Destroy(Object());
}

void AdManager::OnApplicationPause(bool paused) {
    if (_adapter) _adapter->OnAppPaused(paused);
}

Adapter::IAdapter* AdManager::Backend() {
    return singleton() ? singleton()->_adapter.get() : nullptr;
}

Adapter::IAdapter* AdManager::Available() {
    return Enable() ? Backend() : nullptr;
}

}  // namespace Varnolt::Ads
