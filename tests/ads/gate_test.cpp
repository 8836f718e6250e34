#include "ads_fixture.h"

namespace {
using Gate = AdsTest;
using Varnolt::Core::User;

TEST_F(Gate, EachRuleStopsARequestAtItsOwnStep) {
    // Both limits are inclusive: stage 3 passes a start level of 3 but not 4, and six seconds pass
    // an interval of 6 but not 7.
    struct Case {
        std::string key, value, lastStep;
    };
    // The player is on stage 3, six seconds after the start.
    const Case cases[] = {{"IS_ON", "0", "2_ON"},          {"IS_ON", "yes", "2_ON"},
                          {"IS_START_LV", "4", "3_LV"},    {"IS_START_LV", "3", "9_READY"},
                          {"IS_INTERVAL", "7", "4_INTER"}, {"IS_INTERVAL", "6", "9_READY"}};
    for (const auto& [key, value, lastStep] : cases) {
        SCOPED_TRACE(key);
        SCOPED_TRACE(value);
        Restart();
        StartAds({{key, value}});
        User::SetStage(3);
        AdManager::ShowInterstitialByCondition(Answer("done"), "lobby");
        EXPECT_EQ(TakeFunnel().back(), lastStep);
        // A refused request is answered at once, while one that reaches 9_READY is still waiting
        // for its answer.
        EXPECT_EQ(TakeAnswers().empty(), lastStep == "9_READY");
        EXPECT_EQ(service->Take(), Lines{"Load Interstitial"});
    }
}

TEST_F(Gate, TheCoolDownRunsFromTheLastClosedAdAndIsAtLeastFiveSeconds) {
    StartAds({{"IS_INTERVAL", "2"}});
    for (const auto format : {Interstitial, Rewarded}) {
        service->Close(format);
        Away(4);
        EXPECT_FALSE(AdManager::CheckInterstitial(1));
        Away(1);
        EXPECT_TRUE(AdManager::CheckInterstitial(1));
    }
    // The log gives the configured 2, although the wait applied is 5.
    EXPECT_TRUE(Logged("timeSec: 4,  interval: 2"));
}

TEST_F(Gate, AWindowAdmitsItsOpeningRequestAndThatManyMore) {
    StartAds({{"IS_N_SECSHOW", "60;2"}});
    std::vector<bool> passed;
    // Requests fall at seconds 0, 1, 2, 3, 60 and 61. The window opened at 0 admits two more,
    // still refuses at 60, and a new one opens at 61.
    for (const int wait : {0, 1, 1, 1, 57, 1}) {
        Away(wait);
        passed.push_back(AdManager::CheckInterstitial(1));
    }
    EXPECT_EQ(passed, (std::vector{true, true, true, false, false, true}));

    SetRemoteConfig({{"IS_N_SECSHOW", "60"}});
    EXPECT_FALSE(AdManager::CheckInterstitial(1));
}

TEST_F(Gate, AnEmptyPlacementIsShownAsLevelEnd) {
    StartAds();
    service->Fill(Interstitial);
    AdManager::ShowInterstitialByCondition(nullptr, "");
    EXPECT_EQ(service->Take(), Lines{"Show Interstitial levelend"});
}

TEST_F(Gate, BeforeInitAndWhileDisabledEveryRequestIsAnsweredAtOnce) {
    const auto expectUnavailable = [this] {
        AdsHelper::Interstitial::Show(Placement::lobby, Answer("gated"));
        AdManager::ShowInterstitial(Answer("plain"), "", true, 5);
        AdManager::ShowRewardedVideo(Answer("video"), "", true, 5);
        AdManager::LoadBanner(AdManager::BannerPosiiton::TOP);
        EXPECT_EQ(TakeAnswers(), (Lines{"gated", "plain no", "video FAIL"}));
        EXPECT_EQ(TakeFunnel(), Lines{"S"});
        EXPECT_FALSE(AdManager::IsRewardedAdReady());
        EXPECT_EQ(service->Take(), Lines{});
    };
    expectUnavailable();

    StartAds();
    service->Fill(Interstitial);
    service->Fill(Rewarded);
    // Both formats are filled first, so the refusals come from the switch and not from a lack of
    // ads.
    AdManager::SetEnable(false);
    expectUnavailable();
}

}  // namespace
