#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/describe.h"
#include "engine/scene/component.h"

namespace Varnolt::Ads {
namespace Adapter {
class IAdapter;
}

// The way to the ad back end, and the gate that spaces interstitials out. Screens go through AdsHelper. Before Init,
// and while it is not enabled, every request is answered at once as unavailable. Any callback may be empty.
class AdManager : public engine::Component {
public:
    // How a rewarded request ended. SUCCESS is a video closed without its reward.
    enum class Code { NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT };
    enum class BannerPosiiton { TOP, BOTTOM };
    ENGINE_NESTED_ENUM(Code, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT)

    using RewardedCallback = std::function<void(Code)>;
    using InterstitialCallback = std::function<void(bool shown)>;

    static void Init();
    static engine::Ref<AdManager> singleton();

    static bool Enable();
    static void SetEnable(bool value);
    // Whether a return from a long pause asks for an interstitial.
    static bool EnablePauseAd();
    static void SetEnablePauseAd(bool value);

    static bool IsRewardedAdReady();
    static void ShowRewardedVideo(RewardedCallback callback, std::string placement, bool waitUntilLoaded,
                                  float timeOut);

    static void LoadInterstitial();
    static bool IsInterstitialReady();
    // Past the gate. It waits five seconds at most, whatever `timeOut` holds, and gets no answer while another
    // full-screen ad is pending.
    static void ShowInterstitial(InterstitialCallback callback, std::string interstitialPlacement, bool waitUntilLoaded,
                                 float timeOut);
    static void CancelInterstitial();
    void Cancel_Interstitial();
    static void HideInterstitial();

    static void LoadBanner(BannerPosiiton position);
    static void ShowBanner();
    static void HideBanner();

    // A gated request, until it is answered.
    struct GatedInterstitial;

    // The callback runs when the ad has closed or failed, or at once when the gate refuses. While the back end holds
    // another interstitial, the newest of these requests waits for that one's answer and is then answered as no ad,
    // and an older one waiting is answered at once.
    static std::weak_ptr<GatedInterstitial> ShowInterstitialByCondition(engine::Action callback, std::string placement);
    // Answers the request as no ad and takes it out of the back end, unless its ad is on screen: the close answers it,
    // or else the next request, as a player who asks for more is back in the game.
    static void GiveUpInterstitial(const std::weak_ptr<GatedInterstitial>& request);
    // The gate. A request that gets as far as the rate window counts in it, passed or not.
    static bool CheckInterstitial(int stage);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    // Null without one; the second also while ads are not enabled.
    static Adapter::IAdapter* Backend();
    static Adapter::IAdapter* Available();

    std::shared_ptr<Adapter::IAdapter> _adapter;
};

}  // namespace Varnolt::Ads
