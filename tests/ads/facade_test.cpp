/*
 * Tests the facade that screens call, on top of the ad manager and the scripted service. A screen
 * passes a placement and a continuation; the facade asks the gate, hands the request down, and
 * calls the continuation when the ad ends, is refused or outlasts a guard of 30 seconds. Many
 * tests compare two things that can part ways: the answer, which lets the screen go on, and the
 * outcome reported for the placement, which may come later. The guard tests step to 0.1 seconds on
 * either side of the limit.
 */
#include <functional>

#include "ads_fixture.h"
#include "app/data/custom_counter.h"
#include "support/records.h"

namespace {
using Facade = AdsTest;
using records::Counted;
using records::EventToken;
using records::Sent;
using records::Step;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Varnolt::Tidepost::Ads::EBannerPosition;

TEST_F(Facade, AGatedInterstitialReachesAllThreeBackEndsInOrder) {
    StartAds();
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::save_custom, Answer("done"));
    // Payment is reported while the ad is still up, so its lines stand between 10_CALL and the end
    // of the funnel, and it does not answer the request.
    service->Pay(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{});
    service->Close(Interstitial);

    EXPECT_EQ(TakeAnswers(), Lines{"done"});
    EXPECT_EQ(service->Take(), (Lines{"Show Interstitial save_custom", "Load Interstitial"}));
    const Lines expected{
        "firebase.LogEvent event='ad_interstitial' action='prompt' placement='save_custom' is_first=1",
        "firebase.LogEvent event='ADFN_ISC_S'",
        "firebase.LogEvent event='ADFN_ISC_1_CHECK'",
        "firebase.LogEvent event='ADFN_ISC_2_ON'",
        "firebase.LogEvent event='ADFN_ISC_3_LV'",
        "firebase.LogEvent event='ADFN_ISC_4_INTER'",
        "firebase.LogEvent event='ADFN_ISC_5_N_N'",
        "firebase.LogEvent event='ad_interstitial' action='start' placement='save_custom' is_first=1",
        "firebase.LogEvent event='ADFN_ISC_6_TRY'",
        "firebase.LogEvent event='ADFN_ISC_7_CALLBACK'",
        "firebase.LogEvent event='ADFN_ISC_8_ID'",
        "firebase.LogEvent event='ADFN_ISC_9_READY'",
        "firebase.LogEvent event='ADFN_ISC_10_CALL'",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split to fit
        "firebase.LogEvent event='ad_impression' ad_platform='applovin' ad_source='Net' ad_unit_name='unit' "
        "ad_format='slot' currency='USD' value=0.25 revenue=0.25",
        "adjust.SendAdRevenue source='applovin_max_sdk' revenue=0.25 currency='USD' network='Net' unit='unit' "
        "placement='spot'",
        "firebase.LogEvent event='ADFN_ISC_E'",
        "gameanalytics.SendAdEvent action='Show' type='Interstitial' sdk='applovin' placement='save_custom'",
        "firebase.LogEvent event='ad_interstitial' action='show' placement='save_custom' is_first=1",
        Sent(EventToken(Counted::Ads, Step::Each, 1)),
        Sent(EventToken(Counted::Interstitials, Step::Each, 1)),
    };
    // Compares the whole list, so an extra, missing or reordered report fails the test.
    EXPECT_EQ(reports.Take(), expected);
}

TEST_F(Facade, ARewardedVideoReachesAllThreeBackEndsInOrder) {
    StartAds();
    service->Fill(Rewarded);
    // The two names are joined by an underscore to the placement "lobby_item_lobby_item" used in
    // the calls and reports below.
    AdsHelper::RewardedVideo::Show("lobby_item", "lobby_item", Answer("reward"));
    service->Pay(Rewarded);
    RunSeconds(2);
    service->GiveReward();
    service->Close(Rewarded);
    // The answer is held back for half a second after the close, so a second is enough for it to
    // arrive.
    RunSeconds(1);

    EXPECT_EQ(TakeAnswers(), Lines{"reward yes"});
    EXPECT_TRUE(Varnolt::Core::User::IsRewardShown());
    EXPECT_EQ(service->Take(), (Lines{"Show Rewarded lobby_item_lobby_item", "Load Rewarded"}));
    const Lines expected{
        "gameanalytics.StartTimer key='lobby_item_lobby_item'",
        "gameanalytics.StopTimer key='lobby_item_lobby_item'",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split to fit
        "gameanalytics.SendAdEvent action='Show' type='RewardedVideo' sdk='applovin' placement='lobby_item_lobby_item' "
        "duration=0",
        "firebase.LogEvent event='ad_rewarded' action='show' placement='lobby_item_lobby_item' is_first=1",
        Sent(EventToken(Counted::Ads, Step::Each, 1)),
        Sent(EventToken(Counted::RewardedVideos, Step::Each, 1)),
        "gameanalytics.StartTimer key='lobby_item_lobby_item'",
        "gameanalytics.StopTimer key='lobby_item_lobby_item'",
        "gameanalytics.SendAdEvent action='Show' type='RewardedVideo' sdk='applovin' placement='lobby_item_lobby_item' "
        "duration=0",
        "firebase.LogEvent event='ad_rewarded' action='show' placement='lobby_item_lobby_item' is_first=0",
        "firebase.LogEvent event='ad_impression' ad_platform='applovin' ad_source='Net' ad_unit_name='unit' "
        "ad_format='slot' currency='USD' value=0.25 revenue=0.25",
        "adjust.SendAdRevenue source='applovin_max_sdk' revenue=0.25 currency='USD' network='Net' unit='unit' "
        "placement='spot'",
        "gameanalytics.SendAdEvent action='RewardReceived' type='RewardedVideo' sdk='applovin' "
        "placement='lobby_item_lobby_item'",
        "firebase.LogEvent event='ad_rewarded' action='complete' placement='lobby_item_lobby_item' is_first=0",
        "gameanalytics.SendAdEvent action='RewardReceived' type='RewardedVideo' sdk='applovin' "
        "placement='lobby_item_lobby_item'",
        "firebase.LogEvent event='ad_rewarded' action='complete' placement='lobby_item_lobby_item' is_first=0",
    };
    EXPECT_EQ(reports.Take(), expected);
}

TEST_F(Facade, ARewardedRequestNeedsAPlacementAndAFinishedVideo) {
    StartAds();
    service->Fill(Rewarded);
    // A first name of "null" means no placement: the request is answered "no" without a report or
    // a call to the service. As the second name it is merely left out, which gives "lobby_item".
    AdsHelper::RewardedVideo::Show("null", "x", Answer("nameless"));
    EXPECT_EQ(reports.Take(), Lines{});
    AdsHelper::RewardedVideo::Show("lobby_item", "null", Answer("skipped"));
    EXPECT_EQ(service->Take(), Lines{"Show Rewarded lobby_item"});
    service->Close(Rewarded);
    RunSeconds(1);
    EXPECT_EQ(TakeAnswers(), (Lines{"nameless no", "skipped no"}));
    EXPECT_THAT(reports.Take(), Contains(HasSubstr("FailedShow")));
}

TEST_F(Facade, TheChanceIsOutOf99AndWaitsForEnoughSavedDolls) {
    // With the gate shut, a request ends at once and shows nothing, so hundreds can be made in a
    // row. The funnel step "S" comes before the gate and thus counts the requests that got past
    // the chance.
    StartAds({{"IS_ON", "0"}, {"NEVER", "0"}, {"THIRD", "33"}, {"ALWAYS", "99"}, {"IS_N_LIM_C", "1"}});
    const auto asked = [this](auto show, const char* key) {
        for (int i = 0; i < 400; ++i) show(Placement::Item_select, key, Answer("done"));
        // A request that loses the draw has to be answered too, or its screen would wait for good.
        EXPECT_EQ(TakeAnswers().size(), 400U);
        return std::ranges::count(TakeFunnel(), "S");
    };
    using Ad = AdsHelper::Interstitial;
    EXPECT_EQ(asked(Ad::ShowWithProb, "NEVER"), 0);
    EXPECT_EQ(asked(Ad::ShowWithProb, "MISSING"), 0);
    // 33 out of 99 is a third, or about 133 of 400. The spread of such a draw is about 9.4, so a
    // margin of 40 is more than four times that and a chance failure is very rare.
    EXPECT_NEAR(asked(Ad::ShowWithProb, "THIRD"), 133, 40);

    auto& counter = Spawn<Quillon::Data::User>();
    // The chance is certain here, but no doll has been saved yet and IS_N_LIM_C asks for one; a
    // single saved doll lets the 400 through.
    EXPECT_EQ(asked(Ad::ShowWithProb_CustomTimes, "ALWAYS"), 0);
    counter.AddCustomCompleteCount();
    EXPECT_EQ(asked(Ad::ShowWithProb_CustomTimes, "ALWAYS"), 400);
}

TEST_F(Facade, TheGuardEndsTheWaitAfterThirtySecondsAndOnlyOnce) {
    StartAds({{"IS_ON", "0"}});
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("refused"));
    // If the refused request had left its guard running, it would fire 20 seconds into the next
    // wait and answer that one too early.
    RunSeconds(10);

    SetRemoteConfig({{"IS_ON", "1"}});
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("long ad"));
    RunSeconds(29.9);
    EXPECT_EQ(TakeAnswers(), Lines{"refused"});
    RunSeconds(0.2);
    EXPECT_EQ(TakeAnswers(), Lines{"long ad"});
    service->Close(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{});
}

// The newer request cannot have its ad while the back end is busy with the first. It is answered
// when the service settles the first one, whether by a failed load or by a close, and does not
// wait for its own guard.
TEST_F(Facade, ARequestBehindAnotherIsAnsweredAsSoonAsTheServiceAnswersThatOne) {
    using ServiceAnswer = void (ScriptedMediation::*)(engine::AdMediation::FullScreen);
    struct Case {
        bool filled;
        double answeredAt;
        ServiceAnswer answer;
        Lines outcomes;
    };
    const Case cases[] = {
        {false,
         1.5,
         &ScriptedMediation::FailLoad,
         {"start lobby", "start save_custom", "fail_show lobby", "fail_show save_custom"}},
        {true,
         3,
         &ScriptedMediation::Close,
         {"start lobby", "start save_custom", "show lobby", "fail_show save_custom"}},
    };
    for (const auto& [filled, answeredAt, answer, outcomes] : cases) {
        SCOPED_TRACE(answeredAt);
        Restart();
        StartAds({{"IS_N_SECSHOW", "60;9"}});
        if (filled) service->Fill(Interstitial);
        AdsHelper::Interstitial::Show(Placement::lobby, Answer("first"));
        RunSeconds(1);
        AdsHelper::Interstitial::Show(Placement::save_custom, Answer("newer"));
        EXPECT_EQ(TakeAnswers(), Lines{"first"});
        // One second has passed, so this stops 0.05 seconds before `answeredAt`: at 1.45 or 2.95.
        RunSeconds(answeredAt - 1.05);
        EXPECT_EQ(TakeAnswers(), Lines{});
        (*service.*answer)(Interstitial);
        EXPECT_EQ(TakeAnswers(), Lines{"newer"});
        // Long enough for the guards of both requests to have run out, had they not been stopped.
        RunSeconds(40);
        EXPECT_EQ(TakeAnswers(), Lines{}) << "nor again by a guard";
        EXPECT_EQ(TakeOutcomes(), outcomes);
    }
}

// Replacing "first" runs its continuation, which asks for shop_exit while save_custom is still on
// its way in. The inner request counts as the newest, so save_custom is answered at once and has
// no "start" among the outcomes; shop_exit takes its place behind the ad of lobby.
TEST_F(Facade, ARequestMadeWhileTheOneItReplacesIsAnsweredIsAnsweredToo) {
    StartAds({{"IS_N_SECSHOW", "60;9"}});
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::lobby, [this] {
        Answer("first")();
        AdsHelper::Interstitial::Show(Placement::shop_exit, Answer("asked by the first"));
    });
    RunSeconds(1);
    AdsHelper::Interstitial::Show(Placement::save_custom, Answer("newer"));
    EXPECT_EQ(TakeAnswers(), (Lines{"first", "newer"})) << "the request from inside is newer still";
    RunSeconds(2);
    service->Close(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{"asked by the first"});
    EXPECT_EQ(TakeOutcomes(), (Lines{"start lobby", "start shop_exit", "show lobby", "fail_show shop_exit"}));
}

// The guard of the newer request started at second 1 and ends at 31. It answers its own screen and
// reports its own placement as not shown, but leaves the displayed ad of lobby alone, whose
// outcome stays open until the close.
TEST_F(Facade, AGuardGivesUpOnlyItsOwnAdAndNeverOneOnScreen) {
    StartAds({{"IS_N_SECSHOW", "60;9"}});
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("first"));
    service->Display(Interstitial);
    RunSeconds(1);
    AdsHelper::Interstitial::Show(Placement::save_custom, Answer("newer"));
    RunSeconds(29.9);
    // "first" was answered when it was replaced; the list simply had not been taken since.
    EXPECT_EQ(TakeAnswers(), Lines{"first"});
    RunSeconds(0.2);
    EXPECT_EQ(TakeAnswers(), Lines{"newer"});
    EXPECT_EQ(TakeOutcomes(), (Lines{"start lobby", "start save_custom", "fail_show save_custom"}));

    RunSeconds(9);
    service->Close(Interstitial);
    EXPECT_EQ(TakeOutcomes(), Lines{"show lobby"});
    EXPECT_EQ(TakeAnswers(), Lines{});
    EXPECT_EQ(Warnings(), 0) << "an ad on screen has reported back";
}

// A screen's continuation that throws is its own fault: the request after it and the next ad go on as without it.
TEST_F(Facade, AContinuationThatThrowsIsLoggedAndHoldsUpNoOtherRequestNorTheNextAd) {
    StartAds({{"IS_N_SECSHOW", "60;9"}});
    service->Fill(Interstitial);
    // Runs when the next request replaces this one, so the exception is thrown inside that call to
    // Show and has to be caught there.
    AdsHelper::Interstitial::Show(Placement::lobby, [] { throw std::runtime_error("replaced"); });
    RunSeconds(1);
    EXPECT_NO_THROW(AdsHelper::Interstitial::Show(Placement::save_custom, [this] {
        Answer("newer")();
        throw std::runtime_error("newer");
    }));
    // Drops the earlier calls, so that what is left below was caused by the close.
    service->Take();
    EXPECT_NO_THROW(service->Close(Interstitial));
    EXPECT_EQ(TakeAnswers(), Lines{"newer"});
    EXPECT_EQ(service->Take(), Lines{"Load Interstitial"}) << "the next ad is on its way";
    EXPECT_EQ(TakeOutcomes(), (Lines{"start lobby", "start save_custom", "show lobby", "fail_show save_custom"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("replaced"), HasSubstr("newer")));
}

// The ad manager drops an interstitial without a callback while a video is pending, so the facade
// has to notice this and answer the screen itself.
TEST_F(Facade, AnInterstitialRefusedForAPendingVideoIsAnsweredAtOnce) {
    StartAds();
    AdsHelper::RewardedVideo::Show("lobby_item", "lobby_item", Answer("video"));
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("ad"));
    EXPECT_EQ(TakeAnswers(), Lines{"ad"});
    EXPECT_EQ(TakeOutcomes(), (Lines{"start lobby", "fail_show lobby"}));
}

// The guard of the first request keeps running after its screen has been answered. It started at 0
// and the newer request at 10, so both are settled at 30, not at 40.
TEST_F(Facade, AReplacedRequestsAdThatNeverReportsBackIsGivenUpByItsOwnGuard) {
    StartAds({{"IS_N_SECSHOW", "60;9"}});
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("replaced"));
    EXPECT_EQ(service->Take(), Lines{"Show Interstitial lobby"});
    RunSeconds(10);

    // The first ad never reports back, so this one waits behind it.
    AdsHelper::Interstitial::Show(Placement::custom_delete, [this] {
        Answer("newer")();
        AdsHelper::Interstitial::Show(Placement::shop_exit, Answer("inner"));
    });
    EXPECT_EQ(TakeAnswers(), Lines{"replaced"});
    RunSeconds(19.9);
    EXPECT_EQ(TakeAnswers(), Lines{});
    RunSeconds(0.2);
    EXPECT_EQ(TakeAnswers(), Lines{"newer"});
    // "start shop_exit" comes last: the lost ad and the request behind it are closed off before
    // the continuation runs, so the request made inside it finds the back end free.
    EXPECT_EQ(TakeOutcomes(), (Lines{"start lobby", "start custom_delete", "fail_show lobby", "fail_show custom_delete",
                                     "start shop_exit"}));

    service->Fill(Interstitial);
    EXPECT_EQ(service->Take(), (Lines{"Load Interstitial", "Show Interstitial shop_exit"}));
    service->Close(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{"inner"});
}

TEST_F(Facade, AnAdThatNeverReportsBackHoldsTheBackEndNoLongerThanItsGuard) {
    StartAds();
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("lost ad"));
    RunSeconds(30.1);
    EXPECT_EQ(TakeAnswers(), Lines{"lost ad"});
    EXPECT_THAT(reports.Take(),
                Contains(HasSubstr("action='FailedShow' type='Interstitial' sdk='applovin' placement='lobby'")));
    // The lost ad is logged as a warning once; the second loss below must not add another.
    EXPECT_EQ(Warnings(), 1);

    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::save_custom, Answer("next"));
    // The second show proves that the back end was released when the guard gave up. Otherwise it
    // would still be waiting for lobby.
    EXPECT_EQ(service->Take(), (Lines{"Show Interstitial lobby", "Show Interstitial save_custom"}));
    RunSeconds(30.1);
    EXPECT_EQ(TakeAnswers(), Lines{"next"});
    EXPECT_EQ(Warnings(), 1) << "once";

    service->Fill(Interstitial);
    // After two lost ads, one that does report back is answered on its close as usual.
    AdsHelper::Interstitial::Show(Placement::shop_exit, Answer("last"));
    service->Close(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{"last"});
}

// The service tells only of the ad it shows, not of the request that asked for it: the late close or display failure
// of an ad given up ends no later request.
TEST_F(Facade, TheLateNewsOfAnAdGivenUpAnswersNoLaterRequest) {
    // The two ways late news can arrive. The close follows a display, since the ad may have come
    // up after the guard gave up on it.
    const std::vector<std::pair<std::string, std::function<void()>>> news{
        {"close", [this] { service->Display(Interstitial), service->Close(Interstitial); }},
        {"display failure", [this] { service->FailDisplay(Interstitial); }},
    };
    StartAds({{"IS_N_SECSHOW", "60;9"}});
    for (const auto& [name, late] : news) {
        SCOPED_TRACE(name);
        service->Fill(Interstitial);
        AdsHelper::Interstitial::Show(Placement::lobby, Answer("given up"));
        RunSeconds(30.1);
        EXPECT_EQ(TakeAnswers(), Lines{"given up"});
        // Nothing is loaded at this point, so the new request waits, and no time passes before the
        // late event: an answer could come from that event alone.
        AdsHelper::Interstitial::Show(Placement::save_custom, Answer("next"));
        late();
        EXPECT_EQ(TakeAnswers(), Lines{}) << "its own ad is still loading";

        service->Fill(Interstitial);
        EXPECT_THAT(service->Take(), Contains("Show Interstitial save_custom"));
        service->Close(Interstitial);
        EXPECT_EQ(TakeAnswers(), Lines{"next"});
        EXPECT_EQ(TakeOutcomes(), (Lines{"start lobby", "fail_show lobby", "start save_custom", "show save_custom"}));
        // Both cases share one start, so time passes here until nothing from the first is still
        // running.
        RunSeconds(600);
    }
}

// HideInterstitial calls nobody back in the ad manager. The facade must therefore learn of the
// drop by itself and report fail_show at once, for the request and for one waiting behind it,
// without leaving it to the guards.
TEST_F(Facade, ARequestThatTheBackEndDropsIsAnsweredAsNotShown) {
    StartAds({{"IS_N_SECSHOW", "60;9"}});
    AdsHelper::Interstitial::Show(Placement::shop_exit, Answer("alone"));
    AdManager::HideInterstitial();
    EXPECT_EQ(TakeAnswers(), Lines{"alone"});
    EXPECT_EQ(TakeOutcomes(), (Lines{"start shop_exit", "fail_show shop_exit"}));

    AdsHelper::Interstitial::Show(Placement::lobby, Answer("dropped"));
    RunSeconds(1);
    AdsHelper::Interstitial::Show(Placement::save_custom, Answer("behind"));
    AdManager::HideInterstitial();
    // "dropped" was answered when it was replaced, "behind" when the ad was hidden.
    EXPECT_EQ(TakeAnswers(), (Lines{"dropped", "behind"}));
    EXPECT_EQ(TakeOutcomes(), (Lines{"start lobby", "start save_custom", "fail_show lobby", "fail_show save_custom"}));
    RunSeconds(40);
    EXPECT_EQ(TakeAnswers(), Lines{});
    EXPECT_EQ(TakeOutcomes(), Lines{});
}

// An ad that never tells of its close after it was displayed has left the screen once the player asks for more, and
// the next ad to load is not shown for it again.
TEST_F(Facade, AnAdWhoseCloseIsLostHoldsNoLaterRequestForItsGuard) {
    StartAds({{"IS_N_SECSHOW", "60;99"}});
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("lost close"));
    service->Display(Interstitial);
    // By now the ad is displayed, so a failed load concerns the one after it and must not end this
    // request.
    service->FailLoad(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{}) << "the next ad's load is not this one's";
    RunSeconds(30.1);
    EXPECT_EQ(TakeAnswers(), Lines{"lost close"});
    // The screen may go on after 30 seconds, but no fail_show is reported yet, as the ad was
    // displayed and could still close normally.
    EXPECT_EQ(TakeOutcomes(), Lines{"start lobby"});

    RunSeconds(60);
    service->Take();
    service->Fill(Interstitial);
    // The newly loaded ad has to stay unused until somebody asks. Showing it here would mean that
    // lobby was still taken for a waiting request.
    EXPECT_EQ(service->Take(), Lines{});
    AdsHelper::Interstitial::Show(Placement::save_custom, Answer("later"));
    EXPECT_THAT(service->Take(), Contains("Show Interstitial save_custom"));
    service->Display(Interstitial);
    service->Close(Interstitial);
    EXPECT_EQ(TakeAnswers(), Lines{"later"});
    // The outcome of lobby is settled by the next request, hence fail_show lobby stands before
    // start save_custom.
    EXPECT_EQ(TakeOutcomes(), (Lines{"fail_show lobby", "start save_custom", "show save_custom"}));
}

// Once its close is taken as lost, that ad is off the screen: the next one that the service never tells of is given up
// by its own guard.
TEST_F(Facade, AnAdWhoseCloseIsLostIsNoLongerOnScreen) {
    StartAds({{"IS_N_SECSHOW", "60;99"}});
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("lost close"));
    service->Display(Interstitial);
    RunSeconds(90);
    service->Fill(Interstitial);
    AdsHelper::Interstitial::Show(Placement::save_custom, Answer("silent"));
    EXPECT_THAT(service->Take(), Contains("Show Interstitial save_custom"));
    // Drops what belongs to the first ad, so that the checks below concern "silent" alone.
    TakeAnswers();
    TakeOutcomes();

    RunSeconds(30.1);
    EXPECT_EQ(TakeAnswers(), Lines{"silent"});
    // The guard reports fail_show straight away. Had the first ad still counted as on screen, the
    // outcome would have been held back as it was for lobby.
    EXPECT_EQ(TakeOutcomes(), Lines{"fail_show save_custom"});
}

TEST_F(Facade, NoAdsAndTheDevelopmentCheatsSkipTheAd) {
    // Set before the restart and not again after it: in a release build the switches read as off,
    // while the development build further down obeys them.
    AdsHelper::Interstitial::SetIsOnSkippedCheat(true);
    AdsHelper::RewardedVideo::SetIsOnSkippedCheat(true);
    EXPECT_FALSE(AdsHelper::RewardedVideo::IsOnSkippedCheat()) << "a release build has no cheats";
    StartAds();
    AdsHelper::Interstitial::SetHasNoAds(true);
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("no ads"));
    // Switched off again, so that the second half tests the cheats and not this flag.
    AdsHelper::Interstitial::SetHasNoAds(false);
    EXPECT_EQ(reports.Take(), Lines{});

    Restart();
    MakeDevelopmentBuild();
    StartAds();
    AdsHelper::Interstitial::Show(Placement::lobby, Answer("skipped"));
    AdsHelper::RewardedVideo::Show("lobby_item", "", Answer("reward"));
    // The rewarded video counts as watched when it is skipped, so its caller gets the reward. No
    // report is made for a skipped ad.
    EXPECT_EQ(TakeAnswers(), (Lines{"no ads", "skipped", "reward yes"}));
    EXPECT_EQ(reports.Take(), Lines{});
}

TEST_F(Facade, TheBannerLoadsOnceAndShowsWhenLoadedAndWanted) {
    StartAds();
    // Showing a banner that was not loaded first is logged as an error and reaches no service
    // call.
    AdsHelper::Banner::Show();
    EXPECT_EQ(TakeErrors().size(), 1U);

    AdsHelper::Banner::Load(EBannerPosition::Top);
    // The banner exists already, so this call is ignored and its place stays at the top.
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    // The wish is remembered: the banner appears when its load is reported, after its background
    // has been set.
    AdsHelper::Banner::Show();
    EXPECT_EQ(service->Take(), Lines{"CreateBanner TopCenter"});
    service->banner.loaded.Raise("unit", {});
    EXPECT_EQ(service->Take(), (Lines{"SetBannerBackground", "ShowBanner"}));
    EXPECT_THAT(reports.Take("firebase"), Contains(HasSubstr(records::Build("_banner_aos"))));

    AdsHelper::Banner::Hide();
    // Hiding also destroys the banner, so a second call finds nothing to do.
    AdsHelper::Banner::Hide();
    EXPECT_EQ(service->Take(), (Lines{"HideBanner", "DestroyBanner"}));
}

TEST_F(Facade, OneWatcherAsksForAnAdAfterALongAbsence) {
    StartAds();
    AdsHelper::InterstitialAppFocus::Init();
    // A second watcher would ask for an ad as well, and the funnel would hold two "S" steps
    // instead of one.
    AdsHelper::InterstitialAppFocus::Init();
    service->Fill(Interstitial);
    // The limit is 300 seconds and includes that value. Absences are not added up, or the second
    // would already start from 299.
    Away(299);
    EXPECT_EQ(TakeFunnel(), Lines{});
    Away(300);
    EXPECT_EQ(std::ranges::count(TakeFunnel(), "S"), 1);
    EXPECT_EQ(service->Take(), Lines{"Show Interstitial lobby"});
}

// "1.5" has to be read with a point even where the phone writes a comma. Read as 1, the absence of
// 1.4 seconds would bring an ad; read as 15, the one of 1.6 would not.
TEST_F(Facade, TheAbsenceBeforeAnAdReadsTheSameOnEveryPhone) {
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "ar_EG"}) {
        SCOPED_TRACE(locale);
        phone.device->locale = locale;
        // Follows the change of locale, so that the app starts and reads its settings under the
        // new one.
        Restart();
        StartAds({{"IS_L_FOCUS", "1.5"}});
        AdsHelper::InterstitialAppFocus::Init();
        service->Fill(Interstitial);
        Away(1.4);
        EXPECT_EQ(service->Take(), Lines{});
        Away(1.6);
        EXPECT_EQ(service->Take(), Lines{"Show Interstitial lobby"});
    }
}

}  // namespace
