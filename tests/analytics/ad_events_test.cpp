/*
 * Sends ad events through the delegators of AnalyticsSender and compares the calls that reach
 * GameAnalytics, Firebase and Adjust, including their order. Interstitial, rewarded, banner and
 * native ads have their own handlers, so the same step can reach different back ends depending on
 * the kind. Shows also raise impression counts kept in User, which outlive a restart and decide
 * which Adjust tokens are sent. Calls pile up in the fixture until Take empties the record; a Take
 * with a prefix returns the matching calls and drops the others as well.
 */
#include "analytics/ad_events/dummy_handlers.h"
#include "analytics/ad_events/firebase_handlers.h"
#include "analytics_fixture.h"
#include "app/user/user.h"
#include "engine/base/format.h"
#include "support/records.h"

namespace {
using namespace Varnolt::Core::AnalyticsV2;
using engine::Format;
using records::Counted;
using records::EventToken;
using records::Sent;
using records::Step;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Varnolt::Core::User;

using AdEvents = AnalyticsTest;
// The first four texts come out as network, unit, placement and ad format. 0.25 has an exact
// binary form, so it prints without rounding noise.
const RevenuePaidInfo kRevenue{"net", "unit", "place", "slot", 0.25};

// Each step is placed under its own number.
void GoThroughEveryStep(Delegator::AdsEventDelegator& ads) {
    ads.Load("0");
    ads.FailedToLoad("1", EErrorFromType::MaxSdk, 509, "");
    ads.Loaded("2");
    ads.Prompt("3");
    ads.Start("4");
    ads.FailedToStart("5", EErrorFromType::MaxSdk, -1);
    ads.Show("6");
    ads.FailedToShow("7", EErrorFromType::Unknown, 509, "");
    ads.Complete("8");
    ads.FailedToComplete("9", EErrorFromType::MaxSdk, 520, "");
    ads.Click("10");
    ads.RevenuePaid("11", kRevenue);
}

// Each show goes to GameAnalytics, then Firebase, then Adjust. The rewarded show is the second
// impression overall, and the shared count has no token for 2, so only its own first one is sent.
// The banner gets no GameAnalytics show and no Adjust token.
TEST_F(AdEvents, AShowReachesTheThreeBackEndsInOrder) {
    StartLayer();
    Sender::AdsInterstitialEvent().Show("lobby");
    Sender::AdsRewardedVideoEvent().Show("item");
    Sender::AdsBannerEvent().Show("top");
    EXPECT_EQ(
        calls.Take(),
        (Calls{
            "gameanalytics.SendAdEvent action='Show' type='Interstitial' sdk='applovin' placement='lobby'",
            "firebase.LogEvent event='ad_interstitial' action='show' placement='lobby' is_first=1",
            Sent(EventToken(Counted::Ads, Step::Each, 1)),
            Sent(EventToken(Counted::Interstitials, Step::Each, 1)),
            "gameanalytics.StartTimer key='item'",
            "gameanalytics.StopTimer key='item'",
            "gameanalytics.SendAdEvent action='Show' type='RewardedVideo' sdk='applovin' placement='item' duration=0",
            "firebase.LogEvent event='ad_rewarded' action='show' placement='item' is_first=1",
            Sent(EventToken(Counted::RewardedVideos, Step::Each, 1)),
            "firebase.LogEvent event='ad_banner' action='show' placement='top' is_first=1",
        }));

    Restart();
    StartLayer();
    // The interstitial and the rewarded video were counted, the banner was not.
    EXPECT_EQ(User::AdImpressionCount(), 2);
    Sender::AdsRewardedVideoEvent().Show("item");
    // The third impression has a token again, while the second rewarded video has none of its own.
    EXPECT_THAT(calls.Take("adjust"), ElementsAre(Sent(EventToken(Counted::Ads, Step::Each, 3))));
    Sender::AdsInterstitialEvent().Prompt("lobby");
    // A single call is left, because the Take above also removed the GameAnalytics and Firebase
    // calls of the show.
    EXPECT_THAT(calls.Take(), ElementsAre(EndsWith("is_first=0")));
}

TEST_F(AdEvents, AnImpressionCountAtTheTopOfItsRangeStaysThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // One more would overflow a signed int, which is undefined behaviour. The rewarded count is
    // kept apart and still goes up.
    User::SetAdImpressionCount(kTop);
    Sender::AdsRewardedVideoEvent().Show("item");
    EXPECT_EQ(User::AdImpressionCount(), kTop);
    EXPECT_EQ(User::RvImpressionCount(), 1);
}

TEST_F(AdEvents, FirebaseHearsOfEveryStep) {
    StartLayer();
    GoThroughEveryStep(Sender::NativeAdEvent());
    Calls wanted;
    // The flag is_first stays 1 up to and including the first show of the kind, and is 0 from then
    // on: step 6 still has 1, step 8 has 0. Failures carry the platform and code instead.
    for (const char* step :
         {"'load' placement='0' is_first=1", "'fail_load' placement='1' fail_platform='MaxSdk' fail_code='509'",
          "'loaded' placement='2' is_first=1", "'prompt' placement='3' is_first=1", "'start' placement='4' is_first=1",
          "'fail_start' placement='5' fail_platform='MaxSdk' fail_code='-1'", "'show' placement='6' is_first=1",
          "'fail_show' placement='7' fail_platform='Unknown' fail_code='509'", "'complete' placement='8' is_first=0",
          "'fail_complete' placement='9' fail_platform='MaxSdk' fail_code='520'",
          "'click' placement='10' is_first=0"}) {
        wanted.push_back(Format("firebase.LogEvent event='ad_native' action={}", step));
    }
    // Revenue becomes an event of its own, built from kRevenue alone; the "11" given as placement
    // does not appear in it.
    wanted.emplace_back(
        "firebase.LogEvent event='ad_impression' ad_platform='applovin' ad_source='net' "
        "ad_unit_name='unit' ad_format='slot' currency='USD' value=0.25 revenue=0.25");
    EXPECT_EQ(calls.Take("firebase"), wanted);
    EXPECT_TRUE(Logged(
        "[AnalyticsV2.NativeAdEventHandler_Firebase.FailedToLoad] placement: 1,  errorFrom: MaxSdk,  errorCode: 509"));
    EXPECT_TRUE(Logged("[AnalyticsV2.NativeAdEventHandler_GameAnalytics.RevenuePaid] placement: 11"));
}

TEST_F(AdEvents, GameAnalyticsHearsOfEachKindsOwnSteps) {
    StartLayer();
    const auto check = [this](Delegator::AdsEventDelegator& ads, std::string_view type,
                              const std::vector<std::pair<const char*, const char*>>& steps) {
        GoThroughEveryStep(ads);
        Calls wanted;
        for (const auto& [action, rest] : steps) {
            wanted.push_back(Format("gameanalytics.SendAdEvent action='{}' type='{}' sdk='applovin' placement={}",
                                    action, type, rest));
        }
        // The longer prefix leaves out the timer calls that a rewarded show makes.
        EXPECT_EQ(calls.Take("gameanalytics.Send"), wanted);
    };
    // A 509 from MaxSdk reads as NoFill, while -1, or 509 from an Unknown source, reads as
    // Unknown. All failures share the action FailedShow, whichever step failed.
    const std::pair noFill{"FailedShow", "'1' reason='NoFill'"}, loaded{"Loaded", "'2'"};
    const std::pair noStart{"FailedShow", "'5' reason='Unknown'"}, noShow{"FailedShow", "'7' reason='Unknown'"};
    check(Sender::AdsInterstitialEvent(), "Interstitial",
          {noFill, loaded, noStart, {"Show", "'6'"}, noShow, {"Clicked", "'10'"}});
    // Rewarded videos report completion and its failure but no click; interstitials and banners do
    // the reverse.
    check(Sender::AdsRewardedVideoEvent(), "RewardedVideo",
          {noFill,
           loaded,
           noStart,
           {"Show", "'6' duration=0"},
           noShow,
           {"RewardReceived", "'8'"},
           {"FailedShow", "'9' reason='Offline'"}});
    check(Sender::AdsBannerEvent(), "Banner", {noFill, loaded, noStart, noShow, {"Clicked", "'10'"}});

    // Native ads go out as design events. The empty placement still takes its slot, which leaves
    // the id ending in a colon.
    Sender::NativeAdEvent().FailedToLoad("", ErrorInfo{});
    EXPECT_THAT(calls.Take("gameanalytics"), ElementsAre("gameanalytics.SendDesignEvent id='NativeAd:FailedToLoad:'"));
}

TEST_F(AdEvents, RevenueIsAttributedForAllButNativeAds) {
    StartLayer();
    Sender::AdsInterstitialEvent().RevenuePaid("id", kRevenue);
    Sender::AdsRewardedVideoEvent().RevenuePaid("id", kRevenue);
    Sender::AdsBannerEvent().RevenuePaid("id", kRevenue);
    Sender::NativeAdEvent().RevenuePaid("id", kRevenue);
    // Parentheses matter here: they build three equal entries, one for each kind but native.
    // Braces would not mean a count.
    EXPECT_EQ(calls.Take("adjust"), Calls(3,
                                          "adjust.SendAdRevenue source='applovin_max_sdk' revenue=0.25 currency='USD' "
                                          "network='net' unit='unit' placement='place'"));
}

TEST_F(AdEvents, ADevelopmentBuildTracesEachHandler) {
    MakeDevelopmentBuild();
    GoThroughEveryStep(Sender::AdsInterstitialEvent());
    // These are the tails of the traces; the loop puts the shared colour tag and handler name in
    // front. GameAnalytics leaves no trace for Prompt, a step it does not report for
    // interstitials.
    for (const char* trace :
         {"GameAnalytics.FailedToLoad]</color> placement: 1,  509:MaxSdk:",
          "GameAnalytics.RevenuePaid]</color> adUnitId: 11", "Firebase.Show]</color> placement: 6,  isFirst: True",
          "Firebase.Click]</color> adUnitId: 10", "Adjust.Start]</color> placement: 4",
          "Adjust.TrySendImpressionEvent]</color> valueStyle: AdImpression_All,  value: 1",
          "Adjust.RevenuePaid]</color> adUnitId: 11,  revenue: 0.25,  networkName: net,  adUnitId: unit,"}) {
        EXPECT_TRUE(Logged(Format("<color=#88ff55>[<b>AnalyticsV2</b>.InterstitialEventHandler_{}", trace))) << trace;
    }
    EXPECT_FALSE(Logged("GameAnalytics.Prompt"));
}

TEST_F(AdEvents, AnInvalidImpressionCarriesItsTypeAndNoUserProperty) {
    Sender::AddUserProperty("who", "me");
    Handlers::RewardedEventHandler_Firebase().SendInvalidUnitIdEvent(kRevenue);
    // The text ends with the revenue, where a custom event would go on with the user properties,
    // so "who" was not added.
    EXPECT_THAT(calls.Take(),
                ElementsAre(EndsWith("'slot' ad_type='reward_video' currency='USD' value=0.25 revenue=0.25")));
}

TEST_F(AdEvents, AReleasedDelegatorAndALogOnlyHandlerSendNothing) {
    StartLayer();
    Sender::AdsBannerEvent().Release();
    // The delegator can still be called after its release, but passes nothing on.
    GoThroughEveryStep(Sender::AdsBannerEvent());
    Handlers::RewardedEventHandler_Dummy().Show("item");
    EXPECT_THAT(calls.Take(), IsEmpty());
    // The log-only handler counts the impression and picks its token as usual, then writes the
    // token to the log instead of sending it.
    EXPECT_EQ(User::RvImpressionCount(), 1);
    EXPECT_TRUE(Logged("token: " + EventToken(Counted::RewardedVideos, Step::Each, 1)));
}
}  // namespace
