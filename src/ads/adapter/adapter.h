#pragma once

#include <string>

#include "ads/ad_manager.h"

namespace Varnolt::Ads::Adapter {

// An ad back end. It answers each request that it accepts once; any callback may be empty.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    virtual void OnAppPaused(bool pauseStatus) = 0;
    virtual void Init() = 0;

    virtual void LoadBanner(AdManager::BannerPosiiton position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(AdManager::InterstitialCallback callback, std::string interstitialPlacement,
                                  bool waitUntilLoaded, float timeOut) = 0;
    // Both drop the stored request; only the second answers it, and takes its ad for closed.
    virtual void HideInterstitial() = 0;
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    // A request is stored and waits for its answer; a further one is refused meanwhile.
    virtual bool IsInterstitialPending() = 0;
    // Its ad has been displayed and has not closed yet.
    virtual bool IsInterstitialOnScreen() = 0;

    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo(AdManager::RewardedCallback callback, std::string placement, bool waitUntilLoaded,
                                   float timeOut) = 0;
};

}  // namespace Varnolt::Ads::Adapter
