/*
 * Routes ad requests from static calls through one engine component to its back end, and decides
 * when an interstitial may interrupt play. A gated request passes the remote-config checks and the
 * rate window, goes to the back end through Hand(), and is then held there, parked in a single
 * waiting slot or answered at once. The back end's answer callback owns a held request, while the
 * shared state keeps only weak links to it. Answering a request empties its callback first, which
 * is how the other paths see that nothing is left to do. Init() has to run before the back end can
 * be reached.
 */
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
// Lower bound in seconds for the configured interval, so that a small or zero remote value cannot
// remove the spacing between ads.
constexpr int kShortestCoolDown = 5;

// Kept outside the component, so that the switches can be set and read before Init() has created
// it.
struct ManagerStatics {
    engine::Ref<AdManager> singleton;
    bool Enable = true;
    bool EnablePauseAd = false;
    engine::WallTime _prvTime{};  // when the rate window opened
    int _adCounter = 0;           // requests in it since the one that opened it
    // Refused because the back end held another interstitial; answered with that one.
    std::shared_ptr<AdManager::GatedInterstitial> waiting;
    // Taken by the back end, which holds it alone.
    std::weak_ptr<AdManager::GatedInterstitial> held;
    // Given up while its ad was on screen, and left to its close.
    std::weak_ptr<AdManager::GatedInterstitial> givenUpOnScreen;
};

ManagerStatics& State() {
    return engine::Static<ManagerStatics>();
}

// What the back end did with a request.
enum class Handed { Taken, Behind, Refused };
}  // namespace

// The answer given to the back end owns this request, so the link back to that answer is weak.
// With a strong one the two would keep each other alive whenever the back end drops a request
// unanswered.
struct AdManager::GatedInterstitial {
    std::string placement;
    engine::Action callback;  // empty once answered
    // Its answer, while the back end holds it.
    std::weak_ptr<InterstitialCallback> inBackEnd;
};

namespace {
void AnswerGated(AdManager::GatedInterstitial& request, bool shown) {
    // Emptied before it runs, so a second answer finds nothing to call, even one that comes from
    // inside the callback.
    const auto callback = std::exchange(request.callback, nullptr);
    if (!callback) return;
    if (shown) {
        SendFunnel(Funnel::ADFN_ISC_E);
        AnalyticsSender::AdsInterstitialEvent().Show(request.placement);
    } else {
        AnalyticsSender::AdsInterstitialEvent().FailedToShow(request.placement, EErrorFromType::Unknown, 0, "");
    }
    callback();
}

void AnswerWaiting() {
    // The slot is cleared before the answer, because the callback may ask for another ad and that
    // request may need the slot.
    if (const auto waiting = std::exchange(State().waiting, nullptr)) AnswerGated(*waiting, false);
}

// The back end refuses a request while it holds another, and then gives no answer. Each answer that it gives also
// answers the request waiting behind it.
Handed Hand(Adapter::IAdapter& adapter, AdManager::InterstitialCallback callback, std::string placement,
            bool waitUntilLoaded, std::weak_ptr<AdManager::InterstitialCallback>* inBackEnd = nullptr) {
    // Without a callback there is nothing to answer or to wait behind, so the request counts as
    // taken whatever the back end did with it.
    if (!callback) {
        adapter.ShowInterstitial(nullptr, std::move(placement), waitUntilLoaded, kInterstitialWait);
        return Handed::Taken;
    }
    // Read before the call, since a request that the back end stores makes this true by itself.
    const bool behind = adapter.IsInterstitialPending();
    // Shared between this function and the back end, so that after the call an empty function
    // shows that the answer has already been given.
    const auto answer = std::make_shared<AdManager::InterstitialCallback>(std::move(callback));
    adapter.ShowInterstitial(
        [answer](bool shown) {
            AnswerOnce(*answer, shown);
            AnswerWaiting();
        },
        std::move(placement), waitUntilLoaded, kInterstitialWait);
    if (!*answer) return Handed::Taken;
    if (behind) return Handed::Behind;
    // Unanswered, yet nothing is stored: the back end turned the request away for another reason,
    // such as a pending rewarded video.
    if (!adapter.IsInterstitialPending()) return Handed::Refused;
    // The link expires when the back end drops the callback and points to an empty function once
    // it has been answered, so a live, filled one means the request is still held.
    if (inBackEnd) *inBackEnd = answer;
    return Handed::Taken;
}

bool Refuse(const std::string& reason) {
    engine::Log::Info("<color=#ff5555>[AdManager.CheckInterstitial]</color> " + reason);
    return false;
}

// The setting holds two numbers, seconds and further requests. With "60;2" the first request opens
// a window and passes without being counted, the next two pass, and a fourth within 60 seconds is
// refused. The window is measured from its opening and does not slide, so the first request after
// it has run out opens a new one.
bool CheckRateWindow() {
    auto parts = Util::CollectionExtensions::ToStringList(GetRemoteConfigValue(RemoteConfig::IS_N_SECSHOW), ';');
    // Makes sure that both parts exist when the setting has no separator, and drops whatever
    // follows the second.
    parts.resize(2);
    const int seconds = RemoteConfig::InvariantIntValue(parts[0]);
    const int furtherRequests = RemoteConfig::InvariantIntValue(parts[1]);

    if (SecondsSince(State()._prvTime) > seconds) {
        State()._prvTime = Time::Now();
        State()._adCounter = 0;
        return true;
    }
    // Refused requests raise the counter too, which changes nothing until the next window resets
    // it.
    if (State()._adCounter++ < furtherRequests) return true;
    return Refuse(Format("{0} 초당 {1} 번 노출 보다 많이 불렸습니다.", seconds, furtherRequests));
}
}  // namespace

void AdManager::Init() {
    // A repeated call keeps the existing manager and its adapter.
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
    // Reports no video while ads are disabled, even if one is loaded.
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
    // Goes to Backend(), so an ad can be loaded while showing is disabled.
    if (auto* adapter = Backend()) adapter->LoadInterstitial();
}

bool AdManager::IsInterstitialReady() {
    return Backend() && Backend()->IsInterstitialReady();
}

void AdManager::ShowInterstitial(InterstitialCallback callback, std::string interstitialPlacement, bool waitUntilLoaded,
                                 float /*timeOut*/) {
    if (auto* adapter = Available()) {
        Hand(*adapter, std::move(callback), std::move(interstitialPlacement), waitUntilLoaded);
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
    // The back end drops its request without an answer, and with it the last hold on it.
    const auto held = State().held.lock();
    if (auto* adapter = Backend()) adapter->HideInterstitial();
    if (held) AnswerGated(*held, false);
    // What waited behind the dropped request has nothing left to wait for.
    AnswerWaiting();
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

std::weak_ptr<AdManager::GatedInterstitial> AdManager::ShowInterstitialByCondition(engine::Action callback,
                                                                                   std::string placement) {
    // An empty callback means "already answered" to AnswerGated() and GiveUpInterstitial(), so a
    // request without one gets a callback that does nothing.
    if (!callback) callback = [] {};
    SendFunnel(Funnel::ADFN_ISC_S);
    auto* adapter = Available();
    if (!adapter) {
        callback();
        return {};
    }
    SendFunnel(Funnel::ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = "levelend";

    if (!CheckInterstitial(Core::User::Stage())) {
        // A refused request still makes use of the moment, by starting a load for a later one.
        if (!IsInterstitialReady()) LoadInterstitial();
        callback();
        return {};
    }

    // A player who asks for more is back in the game: an ad given up on screen has gone, though its close was lost.
    if (const auto stale = State().givenUpOnScreen.lock();
        stale && stale->callback && adapter->IsInterstitialPending()) {
        engine::Log::WarningOnce("AdManager.LostClose",
                                 "[AdManager.ShowInterstitialByCondition] The ad service never told of an "
                                 "interstitial's close; it is taken as closed");
        // The back end answers the stale request as not shown, and with it the one waiting behind.
        // That leaves it free for the new request, which would otherwise be parked behind an ad
        // that is gone.
        CancelInterstitial();
    }
    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    SendFunnel(Funnel::ADFN_ISC_6_TRY);
    const auto request = std::make_shared<GatedInterstitial>();
    // Copied, because the placement itself is moved into the back end below.
    request->placement = placement;
    request->callback = std::move(callback);
    // Holds the request strongly; this is what keeps it alive while it is in the back end.
    const auto answer = [request](bool shown) { AnswerGated(*request, shown); };
    switch (Hand(*adapter, answer, std::move(placement), true, &request->inBackEnd)) {
        case Handed::Taken: State().held = request; break;
        case Handed::Behind:
            // If A is in the back end and B waits, a new C takes the slot and B is answered now.
            // When A is answered, C is answered as no ad and not tried again.
            if (const auto older = std::exchange(State().waiting, request)) AnswerGated(*older, false);
            break;
        case Handed::Refused: AnswerGated(*request, false); break;
    }
    // Returned as a weak pointer, so the caller gets an expired one if the request was answered
    // during this call.
    return request;
}

void AdManager::GiveUpInterstitial(const std::weak_ptr<GatedInterstitial>& gated) {
    // The lock keeps the request alive while the slot or the back end lets go of it below.
    const auto request = gated.lock();
    if (!request || !request->callback) return;
    if (State().waiting == request) {
        State().waiting = nullptr;
    } else if (const auto answer = request->inBackEnd.lock(); answer && *answer) {
        if (Backend() && Backend()->IsInterstitialOnScreen()) {
            // No answer yet: the ad's close still brings one, and this note lets a later request
            // that passes the gate clear it if the close never comes.
            State().givenUpOnScreen = request;
            return;
        }
        engine::Log::WarningOnce("AdManager.GiveUpInterstitial",
                                 "[AdManager.GiveUpInterstitial] The ad service never answered an interstitial "
                                 "request; it is given up as not shown");
        // Answers it, and the request waiting behind it.
        CancelInterstitial();
    }
    // Answers a request taken from the waiting slot. After a cancel the callback is normally empty
    // already, and this does nothing.
    AnswerGated(*request, false);
}

// Each funnel step is sent before its test, so the last step sent tells which test refused. The
// rate window comes last because asking it uses up a request; the earlier tests change no state of
// the gate.
bool AdManager::CheckInterstitial(int stage) {
    SendFunnel(Funnel::ADFN_ISC_2_ON);
    if (GetRemoteConfigInt(RemoteConfig::IS_ON) == 0) return Refuse("꺼져있는 상태 입니다.");

    SendFunnel(Funnel::ADFN_ISC_3_LV);
    if (stage < GetRemoteConfigInt(RemoteConfig::IS_START_LV)) {
        return Refuse(Format("노출 시작 스테이지에 도달하지 못했습니다. stage: {0}", Core::User::Stage()));
    }

    SendFunnel(Funnel::ADFN_ISC_4_INTER);
    // Counted from the last close of an interstitial or a rewarded video, since both set this
    // time.
    const double elapsed = SecondsSince(Core::User::LastAdTime());
    const int interval = GetRemoteConfigInt(RemoteConfig::IS_INTERVAL);
    // With an interval of 3 the limit is 5 seconds, so 4 seconds is refused and exactly 5 passes;
    // with 30 the limit is 30.
    if (elapsed < std::max(kShortestCoolDown, interval)) {
        return Refuse(Format("노출 쿨타임 중 입니다. timeSec: {0},  interval: {1}", elapsed, interval));
    }

    SendFunnel(Funnel::ADFN_ISC_5_N_N);
    return CheckRateWindow();
}

void AdManager::Awake() {
    // A second manager removes its own object. One that wakes while no singleton is recorded
    // stays.
    if (singleton() && singleton().Get() != this) engine::Destroy(Object());
}

void AdManager::OnApplicationPause(bool paused) {
    if (_adapter) _adapter->OnAppPaused(paused);
}

Adapter::IAdapter* AdManager::Backend() {
    return singleton() ? singleton()->_adapter.get() : nullptr;
}

// Requests to show go through here. Hiding and cancelling do not, so an ad that is already up can
// be taken down after ads have been disabled.
Adapter::IAdapter* AdManager::Available() {
    return Enable() ? Backend() : nullptr;
}

}  // namespace Varnolt::Ads
