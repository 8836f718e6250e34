/*
 * Tests the ad manager directly, without the gate and the guard of the facade above it. A request
 * goes in through AdManager, the test plays the service by raising its events, and the answers,
 * service calls and reports are then taken and compared. Taking empties a list, so each check sees
 * what happened since the previous one. Time passes only through RunSeconds and Away, and limits
 * are tested just before and just after they fall due.
 */
#include "ads/adapter/editor_adapter.h"
#include "ads_fixture.h"
#include "support/records.h"

namespace {
using Adapter = AdsTest;
using testing::Contains;
using testing::HasSubstr;

TEST_F(Adapter, StartsTheServiceAndOpensItsDebuggerOncePerInstallation) {
    const std::string key = records::Build("_applovin_sdk_key");
    StartAds();
    EXPECT_EQ(startCalls,
              (Lines{"SetSdkKey " + key, "Initialize", "SetHasUserConsent true", "SetIsAgeRestrictedUser false",
                     "SetDoNotSell false", "Load Interstitial", "Load Rewarded"}));
    // The two rounds stand for two starts of the same installation: the first development start
    // opens the debugger, and the second finds that this has been done.
    for (const int opened : {1, 0}) {
        Restart();
        MakeDevelopmentBuild();
        StartAds();
        EXPECT_THAT(startCalls, Contains("SetVerboseLogging true"));
        EXPECT_EQ(std::ranges::count(startCalls, "OpenDebugger"), opened);
    }
    EXPECT_FALSE(Logged(key));
}

TEST_F(Adapter, EmptyUnitIdsSwitchTheFormatsOff) {
    // The ids must be emptied before StartAds, because the formats are set up and first loaded
    // there.
    ChangeBuildSettings(
        [](auto& build) { build._interstitial_aos = build._rewardedVideo_aos = build._banner_aos = ""; });
    StartAds();
    AdManager::ShowInterstitial(Answer("ad"), "a", true, 5);
    AdManager::ShowRewardedVideo(Answer("video"), "b", true, 5);
    AdManager::LoadBanner(AdManager::BannerPosiiton::TOP);
    EXPECT_EQ(TakeAnswers(), (Lines{"ad no", "video FAIL"}));
    EXPECT_THAT(startCalls, Not(Contains(HasSubstr("Load"))));
    EXPECT_EQ(service->Take(), Lines{});
}

// The second request comes while the first still waits and is dropped without an answer. In the
// funnel it leaves a lone 7_CALLBACK, while the first gets as far as 9_READY, and the load runs
// the steps again up to 10_CALL.
TEST_F(Adapter, AWaitingInterstitialIsShownWhenItLoadsAndThenNoLongerTimesOut) {
    StartAds();
    AdManager::ShowInterstitial(Answer("first"), "lobby", true, 5);
    AdManager::ShowInterstitial(Answer("refused"), "other", true, 5);
    RunSeconds(4);
    service->Fill(Interstitial);
    EXPECT_EQ(TakeFunnel(),
              (Lines{"7_CALLBACK", "8_ID", "9_READY", "7_CALLBACK", "7_CALLBACK", "8_ID", "9_READY", "10_CALL"}));
    // Ten more seconds lie well past the five allowed; a timer still running would answer "first
    // no" before the close.
    RunSeconds(10);
    service->Close(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{"first yes"});
    EXPECT_EQ(service->Take(), (Lines{"Load Interstitial", "Show Interstitial lobby", "Load Interstitial"}));
}

TEST_F(Adapter, AnInterstitialRequestThatHasEndedShowsNoLaterAd) {
    StartAds();
    // Checks the answer, then lets an ad load to prove that the ended request does not claim it.
    // The ad is used up afterwards, or the next case would find it ready and be shown at once.
    const auto expectEnded = [this](const Lines& answers) {
        EXPECT_EQ(TakeAnswers(), answers);
        service->Fill(Interstitial);
        EXPECT_THAT(service->Take(), Not(Contains(HasSubstr("Show"))));
        service->Show(Interstitial, "", "");  // uses the ad up
        service->Take();
    };
    AdManager::ShowInterstitial(Answer("no wait"), "a", false, 5);
    expectEnded({"no wait no"});

    // Asks for 30 seconds, yet the answer comes between 4.9 and 5.1: an interstitial waits about
    // five seconds even if the caller allows more.
    AdManager::ShowInterstitial(Answer("time-out"), "a", true, 30);
    RunSeconds(4.9);
    EXPECT_EQ(TakeAnswers(), Lines{});
    RunSeconds(0.2);
    expectEnded({"time-out no"});

    AdManager::ShowInterstitial(Answer("no fill"), "a", true, 5);
    service->FailLoad(Interstitial);
    expectEnded({"no fill no"});

    AdManager::ShowInterstitial(Answer("no display"), "a", true, 5);
    service->Fill(Interstitial);
    EXPECT_THAT(service->Take(), Contains("Show Interstitial a"));
    service->FailDisplay(Interstitial);
    expectEnded({"no display no"});

    AdManager::ShowInterstitial(Answer("cancelled"), "a", true, 5);
    AdManager::CancelInterstitial();
    expectEnded({"cancelled no"});

    AdManager::ShowInterstitial(Answer("hidden"), "a", true, 5);
    AdManager::HideInterstitial();
    // Hiding drops the request without calling back, unlike cancelling, which answers "no".
    // Whoever hides must answer the caller by other means.
    expectEnded({});
}

TEST_F(Adapter, FailedLoadsAreRetriedAfterGrowingOrFixedWaits) {
    StartAds();
    // Brackets the retry: nothing 0.1 seconds before it is due, one load 0.1 seconds after.
    const auto expectRetry = [this](auto format, double seconds) {
        service->FailLoad(format);
        RunSeconds(seconds - 0.1);
        EXPECT_EQ(service->Take(), Lines{}) << seconds;
        RunSeconds(0.2);
        EXPECT_EQ(service->Take(), Lines{"Load " + engine::EnumName(format)}) << seconds;
    };
    // The wait doubles with each failure in a row and stays at 64 from the sixth on; a successful
    // load sets it back to 2. Rewarded videos wait 5 seconds each time.
    for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) expectRetry(Interstitial, seconds);
    service->Fill(Interstitial);
    expectRetry(Interstitial, 2);

    expectRetry(Rewarded, 5);
    expectRetry(Rewarded, 5);
    service->Fill(Rewarded);
    service->Close(Rewarded);
    EXPECT_EQ(service->Take(), Lines{"Load Rewarded"});
}

// The service may report the reward after the close, so the answer is held back for half a second.
// A reward at 0.4 seconds still counts; without one the video ends as SUCCESS.
TEST_F(Adapter, ARewardCountsUntilHalfASecondAfterTheClose) {
    StartAds();
    for (const bool rewarded : {true, false}) {
        service->Fill(Rewarded);
        AdManager::ShowRewardedVideo(Answer("video"), "item", true, 5);
        service->Close(Rewarded);
        RunSeconds(0.4);
        if (rewarded) service->GiveReward();
        EXPECT_EQ(TakeAnswers(), Lines{});
        RunSeconds(0.2);
        EXPECT_EQ(TakeAnswers(), Lines{rewarded ? "video REWARED" : "video SUCCESS"});
    }
}

TEST_F(Adapter, ARewardedRequestWithoutAVideoFailsOrTimesOut) {
    StartAds();
    AdManager::ShowRewardedVideo(Answer("no wait"), "item", false, 5);
    AdManager::ShowRewardedVideo(Answer("wait"), "item", true, 5);
    // This interstitial is refused because a video is pending, and its callback is not called:
    // "refused" appears in neither list of answers.
    AdManager::ShowInterstitial(Answer("refused"), "a", false, 5);
    RunSeconds(4.9);
    EXPECT_EQ(TakeAnswers(), Lines{"no wait LOAD_FAIL"});
    RunSeconds(0.2);
    EXPECT_EQ(TakeAnswers(), Lines{"wait TIME_OUT"});

    service->Fill(Rewarded);
    AdManager::ShowRewardedVideo(Answer("broken"), "item", true, 5);
    service->FailDisplay(Rewarded);
    EXPECT_EQ(TakeAnswers(), Lines{"broken LOAD_FAIL"});
}

// A second video request takes the place of the waiting one, callback and placement included, and
// "first" gets no answer. The six seconds show that once the video is up, the five-second limit no
// longer applies.
TEST_F(Adapter, AskingTwiceWhileWaitingDoesNotCostTheReward) {
    StartAds();
    AdManager::ShowRewardedVideo(Answer("first"), "a", true, 5);
    AdManager::ShowRewardedVideo(Answer("second"), "b", true, 5);
    service->Fill(Rewarded);
    RunSeconds(6);
    EXPECT_EQ(service->Take(), Lines{"Show Rewarded b"});
    service->GiveReward();
    service->Close(Rewarded);
    RunSeconds(1);
    EXPECT_EQ(TakeAnswers(), Lines{"second REWARED"});
}

// The ended request has to be cleared before its callback runs. Cleared afterwards, it would take
// the request made inside the callback with it.
TEST_F(Adapter, ARequestMadeInsideAnAnswerIsKept) {
    StartAds();
    service->Fill(Interstitial);
    AdManager::ShowInterstitial(
        [this](bool) {
            EXPECT_FALSE(AdManager::CheckInterstitial(1)) << "the cool-down has begun";
            AdManager::ShowInterstitial(Answer("ad"), "again", true, 5);
        },
        "a", true, 5);
    service->Close(Interstitial);
    service->Fill(Interstitial);
    service->Close(Interstitial);

    // The outer request times out after one second and the inner one a second later, so three
    // seconds cover both.
    AdManager::ShowRewardedVideo([this](Code) { AdManager::ShowRewardedVideo(Answer("video"), "again", true, 1); }, "b",
                                 true, 1);
    RunSeconds(3);
    EXPECT_EQ(TakeAnswers(), (Lines{"ad yes", "video TIME_OUT"}));
}

TEST_F(Adapter, APauseStopsTheTimerOfAPendingVideoOnly) {
    StartAds();
    Away(1);
    EXPECT_EQ(reports.Take(), Lines{});
    service->Fill(Rewarded);
    AdManager::ShowRewardedVideo(Answer("video"), "item", true, 5);
    // Drops the reports of the request itself, so that the pause and the resume are left.
    reports.Take();
    Away(1);
    EXPECT_EQ(reports.Take(), (Lines{"gameanalytics.PauseTimer key='item'", "gameanalytics.ResumeTimer key='item'"}));
}

// The editor adapter ignores both the refusal to wait and the limit of 0 seconds, and it reports
// nothing to analytics.
TEST_F(Adapter, TheEditorAdapterAnswersEveryRequestASecondLater) {
    StartAds();
    Varnolt::Ads::Adapter::EditorAdapter editor;
    editor.ShowInterstitial(Answer("a"), "", false, 0);
    editor.ShowInterstitial(Answer("b"), "", false, 0);
    editor.ShowRewardedVideo(Answer("c"), "", false, 0);
    RunSeconds(0.9);
    EXPECT_EQ(TakeAnswers(), Lines{});
    RunSeconds(0.2);
    EXPECT_EQ(TakeAnswers(), (Lines{"a yes", "b yes", "c REWARED"}));
    EXPECT_EQ(reports.Take(), Lines{});
}

}  // namespace
