/*
 * Stands in for an ad network: both show calls end in a delayed success, while loading, hiding and
 * pausing do nothing. They share AnswerLater, which passes the callback to CallAfter, so the
 * caller has returned before its answer arrives.
 */
#pragma once

#include "ads/adapter/adapter.h"
#include "ads/waiting.h"

namespace Varnolt::Ads::Adapter {

// A back end without a service: every ad is ready, and every request succeeds a second later.
class EditorAdapter : public IAdapter {
public:
    void OnAppPaused(bool) override {}
    void Init() override {}
    void LoadBanner(AdManager::BannerPosiiton) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial() override {}
    void ShowInterstitial(AdManager::InterstitialCallback callback, std::string, bool, float) override {
        AnswerLater(std::move(callback), true);
    }
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() override { return true; }
    bool IsInterstitialPending() override { return false; }
    bool IsInterstitialOnScreen() override { return false; }
    bool IsRewardedVideoReady() override { return true; }
    void ShowRewardedVideo(AdManager::RewardedCallback callback, std::string, bool, float) override {
        AnswerLater(std::move(callback), AdManager::Code::REWARED);
    }

private:
    // Answer is deduced from both arguments, so the value must have exactly the callback's
    // parameter type.
    template <class Answer>
    static void AnswerLater(std::function<void(Answer)> callback, Answer answer) {
        // An empty callback starts no wait, since calling an empty std::function would throw.
        if (callback) CallAfter(1, [callback, answer] { callback(answer); });
    }
};

}  // namespace Varnolt::Ads::Adapter
