#include <algorithm>

#include "ads/adapter/applovin_adapter.h"
#include "ads/funnel.h"
#include "ads/waiting.h"
#include "app/user/user.h"
#include "engine/base/log.h"

namespace Varnolt::Ads::Adapter {
namespace {
using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using engine::Log;

constexpr auto kFormat = engine::AdMediation::FullScreen::Interstitial;
// The wait before a retry doubles this many times, up to 64 seconds.
constexpr int kMostDoublings = 6;
}  // namespace

void ApplovinAdapter::ListenToInterstitials() {
    Mediation::Events& events = Service().interstitial;
    events.loaded.Add(this, [this](auto&&...) { OnInterstitialLoaded(); });
    events.loadFailed.Add(this, [this](auto, const auto& error) { OnInterstitialLoadFailed(error); });
    events.displayFailed.Add(this, [this](auto, const auto& error) { OnInterstitialDisplayFailed(error); });
    events.hidden.Add(this, [this](auto&&...) { OnInterstitialHidden(); });
    events.displayed.Add(this, [this](auto&&...) {
        Log::Info("Interstitial displayed");
        _interstitialOnScreen = true;
    });
    ReportClicksAndRevenue(events, "Interstitial",
                           []() -> Reports& { return AnalyticsSender::AdsInterstitialEvent(); });
}

void ApplovinAdapter::LoadInterstitial() {
    if (!InterstitialAdUnitId().empty()) Service().Load(kFormat, InterstitialAdUnitId());
}

bool ApplovinAdapter::IsInterstitialReady() {
    return Service().IsReady(kFormat, InterstitialAdUnitId());
}

bool ApplovinAdapter::IsInterstitialPending() {
    return static_cast<bool>(_interstitialCallback);
}

bool ApplovinAdapter::IsInterstitialOnScreen() {
    return _interstitialOnScreen;
}

void ApplovinAdapter::ShowInterstitial(AdManager::InterstitialCallback callback, std::string interstitialPlacement,
                                       bool waitUntilLoaded, float timeOut) {
    SendFunnel(Funnel::ADFN_ISC_7_CALLBACK);
    if (_interstitialCallback || _rewardedVideoCallback) return;
    RequestInterstitial(std::move(callback), std::move(interstitialPlacement), waitUntilLoaded, timeOut);
}

void ApplovinAdapter::RequestInterstitial(AdManager::InterstitialCallback callback, std::string placement,
                                          bool waitUntilLoaded, float timeOut) {
    SendFunnel(Funnel::ADFN_ISC_8_ID);
    if (InterstitialAdUnitId().empty()) return AnswerOnce(callback, false);

    Core::App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialCallback = std::move(callback);
    _interstitialPlacement = std::move(placement);
    _interstitialShow = true;
    _interstitialAsked = false;
    SendFunnel(Funnel::ADFN_ISC_9_READY);

    if (IsInterstitialReady()) {
        SendFunnel(Funnel::ADFN_ISC_10_CALL);
        _interstitialAsked = true;
        Service().Show(kFormat, InterstitialAdUnitId(), _interstitialPlacement);
    } else if (waitUntilLoaded) {
        _interstitialTimeOut = CallAfter(timeOut, engine::WhileAlive(this, [this] { CancelInterstitial(); }));
        LoadInterstitial();
    } else {
        DispatchInterstitial(false);
    }
}

void ApplovinAdapter::HideInterstitial() {
    _interstitialCallback = nullptr;
    _interstitialShow = _interstitialAsked = false;
}

// An ad whose close was lost is taken off the screen with its request.
void ApplovinAdapter::CancelInterstitial() {
    _interstitialOnScreen = false;
    DispatchInterstitial(false);
}

void ApplovinAdapter::DispatchInterstitial(bool isShowed) {
    _interstitialShow = _interstitialAsked = false;
    AnswerOnce(_interstitialCallback, isShowed);
}

void ApplovinAdapter::OnInterstitialLoaded() {
    Log::Info("Interstitial loaded");
    // A request whose ad the service was asked to show waits for that ad, not for the next one to load.
    if (_interstitialShow && !_interstitialAsked) {
        // The waiting request goes through the steps again; only a rewarded video stands in its way.
        SendFunnel(Funnel::ADFN_ISC_7_CALLBACK);
        if (!_rewardedVideoCallback) RequestInterstitial(_interstitialCallback, _interstitialPlacement, false, 0);
    }
    _retryAttempt = 0;
}

void ApplovinAdapter::OnInterstitialLoadFailed(const Mediation::ErrorInfo& error) {
    LogFailure("Interstitial failed to load", error);
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MaxSdk,
                                                         static_cast<int>(error.code), "");
    if (_interstitialShow && !_interstitialAsked) DispatchInterstitial(false);
    ++_retryAttempt;
    CallAfter(1 << std::min(kMostDoublings, _retryAttempt), engine::WhileAlive(this, [this] { LoadInterstitial(); }));
}

void ApplovinAdapter::OnInterstitialDisplayFailed(const Mediation::ErrorInfo& error) {
    LogFailure("Interstitial failed to display", error);
    _interstitialOnScreen = false;
    // As with a close, only the failure of an ad the service was asked to show for the stored request is its: that of
    // an ad given up was reported when it was, and the placement is now another request's.
    if (!_interstitialAsked) return;
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MaxSdk,
                                                         static_cast<int>(error.code), "");
    DispatchInterstitial(false);
}

void ApplovinAdapter::OnInterstitialHidden() {
    Log::Info("Interstitial dismissed");
    _interstitialOnScreen = false;
    // Before the answer, so that a request made from inside it meets the cool-down.
    Core::User::LastAdTime() = engine::Time::Now();
    if (_interstitialAsked) DispatchInterstitial(true);
    LoadInterstitial();
}

}  // namespace Varnolt::Ads::Adapter
