#pragma once

#include <string>
#include <string_view>

#include "ads/adapter/adapter.h"
#include "engine/platform/ad_mediation.h"

namespace Varnolt::Core::AnalyticsV2::Delegator {
class AdsEventDelegator;
}

namespace Varnolt::Ads::Adapter {

// The back end over the ad mediation. It keeps one interstitial and one rewarded video loaded, and reports what
// happens to them to the analytics layer.
class ApplovinAdapter : public IAdapter, public engine::Tracked {
public:
    // An empty id switches that format off.
    static const std::string& InterstitialAdUnitId();
    static const std::string& RewardedAdUnitId();
    static const std::string& BannerAdUnitId();

    void OnAppPaused(bool pauseStatus) override;
    void Init() override;

    void LoadBanner(AdManager::BannerPosiiton position) override;
    void HideBanner() override;
    void ShowBanner() override;

    void LoadInterstitial() override;
    // Gives no answer while another interstitial or a rewarded video is pending.
    void ShowInterstitial(AdManager::InterstitialCallback callback, std::string interstitialPlacement,
                          bool waitUntilLoaded, float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override;
    bool IsInterstitialReady() override;
    bool IsInterstitialPending() override;
    bool IsInterstitialOnScreen() override;

    bool IsRewardedVideoReady() override;
    // Takes the place of a pending request, which gets no answer.
    void ShowRewardedVideo(AdManager::RewardedCallback callback, std::string placement, bool waitUntilLoaded,
                           float timeOut) override;
    void CancelRewardedVideo();
    void DispatchRewardedVideo();
    // At once after a successful load, else five seconds later.
    void LoadMaxRewardedAd();

private:
    using Mediation = engine::AdMediation;
    using Reports = Core::AnalyticsV2::Delegator::AdsEventDelegator;

    static Mediation& Service();
    static void LogFailure(std::string_view what, const Mediation::ErrorInfo& error);

    void OnInitialized();
    void ReportClicksAndRevenue(Mediation::Events& events, std::string format, Reports& (*reports)());

    void ListenToBanners();
    void CreateMaxBanner();
    void DisplayBanner();

    void ListenToInterstitials();
    // What follows the test for a pending request.
    void RequestInterstitial(AdManager::InterstitialCallback callback, std::string placement, bool waitUntilLoaded,
                             float timeOut);
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const Mediation::ErrorInfo& error);
    void OnInterstitialDisplayFailed(const Mediation::ErrorInfo& error);
    void OnInterstitialHidden();
    void DispatchInterstitial(bool isShowed);

    void ListenToRewardedVideos();
    bool TryShowRewardedVideo();
    engine::Routine WaitForRewardedVideo(float timer);
    void OnRewardedLoadFailed(const Mediation::ErrorInfo& error);
    void OnRewardedDisplayFailed(const Mediation::ErrorInfo& error);
    void OnRewardedHidden();
    void LoadRewardedAd();

    bool _isInitialized = false;

    bool _bannerLoaded = false;
    bool _bannerShow = false;  // wanted on screen
    AdManager::BannerPosiiton _bannerPosition = AdManager::BannerPosiiton::TOP;

    std::string _interstitialPlacement;
    bool _interstitialShow = false;  // a request is stored and waits for its ad
    // The service has been asked to show the stored request's ad. Until then an ad that closes is one given up before.
    bool _interstitialAsked = false;
    bool _interstitialOnScreen = false;
    AdManager::InterstitialCallback _interstitialCallback;
    engine::RoutineHandle _interstitialTimeOut;
    int _retryAttempt = 0;

    AdManager::RewardedCallback _rewardedVideoCallback;
    bool _isRewarded = false;
    std::string _rewardedPlacement;
    engine::RoutineHandle _rewardedWait;
    float _dealyedLoadTimeRewardedVideo = 0;
};

}  // namespace Varnolt::Ads::Adapter
