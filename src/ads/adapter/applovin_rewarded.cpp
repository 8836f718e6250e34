/*
 * Runs rewarded videos from request to answer and keeps the next one loading. A request stores its
 * callback and placement, then shows a loaded video, waits frame by frame for one, or fails at
 * once. The reward event only sets a flag; the answer follows shortly after the close and reads
 * that flag. While the callback is stored, the adapter turns interstitial requests away, so each
 * ending has to empty it.
 */
#include <iomanip>
#include <sstream>

#include "ads/adapter/applovin_adapter.h"
#include "ads/waiting.h"
#include "analytics/analytics_sender.h"
#include "app/user/user.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Varnolt::Ads::Adapter {
namespace {
using Code = AdManager::Code;
using Core::AnalyticsV2::AnalyticsSender;
using Core::AnalyticsV2::EErrorFromType;
using engine::Format;
using engine::Log;

constexpr auto kFormat = engine::AdMediation::FullScreen::Rewarded;
constexpr float kReloadDelay = 5;
// Some networks send the reward just after the close.
constexpr double kLateRewardSeconds = 0.5;

std::string LocalDateTime() {
    // The count is taken as seconds and is already in local time, so gmtime_r splits it into date
    // and time without applying the time zone again.
    const std::time_t now = engine::Time::LocalNow().time_since_epoch().count();
    std::tm calendar{};
    return (std::ostringstream() << std::put_time(gmtime_r(&now, &calendar), "%F %T")).str();
}
}  // namespace

void ApplovinAdapter::ListenToRewardedVideos() {
    Mediation::Events& events = Service().rewarded;
    events.loaded.Add(this, [this](auto&&...) {
        Log::Info("Rewarded ad loaded");
        // Zero lets the next load start without a delay.
        _dealyedLoadTimeRewardedVideo = 0;
    });
    events.displayed.Add(this, [](auto&&...) { Log::Info("Rewarded ad displayed"); });
    events.loadFailed.Add(this, [this](auto, const auto& error) { OnRewardedLoadFailed(error); });
    events.displayFailed.Add(this, [this](auto, const auto& error) { OnRewardedDisplayFailed(error); });
    events.rewardReceived.Add(this, [this](auto, const Mediation::Reward& reward) {
        Log::Info(Format("Rewarded ad received reward: {} {}", reward.amount, reward.label));
        // Only noted here, because the player is answered after the video has closed.
        _isRewarded = true;
    });
    events.hidden.Add(this, [this](auto&&...) { OnRewardedHidden(); });
    ReportClicksAndRevenue(events, "Rewarded ad",
                           []() -> Reports& { return AnalyticsSender::AdsRewardedVideoEvent(); });
}

bool ApplovinAdapter::IsRewardedVideoReady() {
    return !RewardedAdUnitId().empty() && Service().IsReady(kFormat, RewardedAdUnitId());
}

void ApplovinAdapter::ShowRewardedVideo(AdManager::RewardedCallback callback, std::string placement,
                                        bool waitUntilLoaded, float timeOut) {
    if (RewardedAdUnitId().empty()) return AnswerOnce(callback, Code::FAIL);

    Log::Info("ShowRewardedVideo placement: " + placement);
    // The wait of a replaced request would time this one out while its video plays.
    Core::App::ReleaseCoroutine(_rewardedWait);
    // Cleared for each request, so that a reward left from an earlier video cannot pay for this
    // one.
    _isRewarded = false;
    _rewardedPlacement = std::move(placement);
    // Stored before the video is shown, so that events of that video find the request they belong
    // to.
    _rewardedVideoCallback = std::move(callback);
    if (TryShowRewardedVideo()) return;

    Log::Info(Format("ShowRewardedVideo waitUntilLoaded: {}", waitUntilLoaded));
    if (!waitUntilLoaded) return AnswerOnce(_rewardedVideoCallback, Code::LOAD_FAIL);
    Log::Info(Format("ShowRewardedVideo timeOut: {}", timeOut));
    _rewardedWait = Core::App::Coroutine(WaitForRewardedVideo(timeOut));
}

bool ApplovinAdapter::TryShowRewardedVideo() {
    if (!IsRewardedVideoReady()) return false;
    // Sent when the service is asked to show the video, not when it is displayed, so a display
    // failure can still follow it.
    AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
    Service().Show(kFormat, RewardedAdUnitId(), _rewardedPlacement);
    return true;
}

// Tries once per frame until a video can be shown, the time runs out or the adapter is gone. With
// a limit of 1 second and frames of 0.25, four failed tries bring the timer to 0 and the fifth to
// -0.25, which cancels the request.
engine::Routine ApplovinAdapter::WaitForRewardedVideo(float timer) {
    // Checked again after every frame, since the adapter may be destroyed while the routine is
    // suspended.
    const engine::Ref<ApplovinAdapter> self = this;
    while (self && !TryShowRewardedVideo()) {
        timer -= engine::Time::DeltaTime();
        if (timer < 0) co_return CancelRewardedVideo();
        co_yield engine::NextFrame{};
    }
}

void ApplovinAdapter::CancelRewardedVideo() {
    Log::Info("CancelRewardedVideo " + LocalDateTime());
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::Unknown, 0, "");
    AnswerOnce(_rewardedVideoCallback, Code::TIME_OUT);
}

void ApplovinAdapter::DispatchRewardedVideo() {
    Log::Info(Format("DispatchRewardedVideo _isRewarded: {0}", _isRewarded ? "True" : "False"));
    const bool rewarded = std::exchange(_isRewarded, false);
    // Reported before the answer, because the callback may start a new request, which replaces the
    // placement.
    if (rewarded) AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    AnswerOnce(_rewardedVideoCallback, rewarded ? Code::REWARED : Code::SUCCESS);
}

void ApplovinAdapter::LoadRewardedAd() {
    if (!RewardedAdUnitId().empty()) LoadMaxRewardedAd();
}

void ApplovinAdapter::LoadMaxRewardedAd() {
    // Captures nothing and uses only static functions, so the delayed call does not depend on the
    // adapter being alive.
    const auto load = [] { Service().Load(kFormat, RewardedAdUnitId()); };
    // The first load starts at once and sets the delay to 5 seconds. If it fails, the retry waits
    // those 5 seconds; a success sets the delay back to 0, so the load after the next close is
    // immediate again.
    if (_dealyedLoadTimeRewardedVideo == 0) {
        _dealyedLoadTimeRewardedVideo = kReloadDelay;
        load();
    } else {
        CallAfter(_dealyedLoadTimeRewardedVideo, load);
    }
}

void ApplovinAdapter::OnRewardedLoadFailed(const Mediation::ErrorInfo& error) {
    AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, EErrorFromType::MaxSdk,
                                                          static_cast<int>(error.code), "");
    Log::Info("Rewarded ad failed to load with error code: " + engine::EnumName(error.code));
    // Retries go on for as long as loads fail, with the fixed delay and no limit on their number.
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedDisplayFailed(const Mediation::ErrorInfo& error) {
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::MaxSdk,
                                                          static_cast<int>(error.code), "");
    LogFailure("Rewarded ad failed to display", error);
    AnswerOnce(_rewardedVideoCallback, Code::LOAD_FAIL);
    LoadRewardedAd();
}

void ApplovinAdapter::OnRewardedHidden() {
    Log::Info("Rewarded ad dismissed");
    // The request stays pending for this half second, so a late reward still counts and
    // interstitials are still turned away.
    CallAfter(kLateRewardSeconds, engine::WhileAlive(this, [this] { DispatchRewardedVideo(); }));
    // Set at the close rather than with the delayed answer, so the interstitial cool-down is
    // already running when the callback is called.
    Core::User::LastAdTime() = engine::Time::Now();
    LoadRewardedAd();
}

}  // namespace Varnolt::Ads::Adapter
