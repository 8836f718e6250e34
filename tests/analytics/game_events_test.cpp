/*
 * Reports stages, resources, designs, funnels, payments and custom events through AnalyticsSender
 * and compares the recorded service calls word for word. One stage event fans out to
 * GameAnalytics, Firebase, Adjust and the tutorial funnel, and each builds its own name from the
 * same numbers. Firebase holds back stage starts until the social service is up, so tests that
 * expect them start it first. User properties are shared state that is added to later Firebase
 * events.
 */
#include "analytics_fixture.h"
#include "engine/platform/reporting/social_service.h"
#include "support/records.h"

namespace {
using namespace Varnolt::Core::AnalyticsV2;
using records::Counted;
using records::EventToken;
using records::Sent;
using records::Step;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class GameEvents : public AnalyticsTest {
protected:
    // The settings have to be replaced before the layer starts, so that it comes up with these
    // names and this funnel.
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The stage names and the funnel that these tests speak of, whatever switches the build ships with.
        engine::Resources::OverrideText("Varnolt/AnalyticsV2Settings", R"({
            "_useStageAutoFunnel": true, "_autoFunnelLastStage": 5,
            "_stageSetting": {"_prefix_world": "world", "_prefix_stage": "stage",
                              "_adjust_world": "world", "_adjust_stage": "stage"}})");
        StartLayer();
    }
    // Runs frames after Initialize so that the start can finish, then drops the calls made so far;
    // a test has to read earlier calls before this.
    void StartSocialService() {
        engine::Service<engine::SocialService>().Initialize({});
        RunFrames();
        calls.Take();
    }
    static auto& Stage() { return Sender::StageEvent(); }
};

TEST_F(GameEvents, ACustomEventListsItsParametersByKindAndThenTheUserProperties) {
    // A property is held by name and type together, so "p" exists as a decimal, a text and a whole
    // number at once. A later text replaces "old" but keeps its place before "q".
    Sender::AddUserProperty("p", 1.5);
    Sender::AddUserProperty("p", "old");
    Sender::AddUserProperty("q", "second");
    Sender::AddUserProperty("p", "new");
    Sender::AddUserProperty("p", std::int64_t{7});
    // Takes away only the whole number: the type of the argument selects it, and its value does
    // not have to match the stored 7.
    Sender::RemoveUserProperty("p", std::int64_t{0});
    Sender::CustomEvent().Send("e", {{"k", "text"}, {"blank", ""}}, {{"k", 0}}, {{"d", 0.5}});
    // Texts come first, then whole numbers, then decimals, for parameters and properties alike. An
    // empty text is left out, but a zero is sent.
    EXPECT_THAT(calls.Take(), ElementsAre("firebase.LogEvent event='e' k='text' k=0 d=0.5 p='new' q='second' p=1.5"));
}

TEST_F(GameEvents, AStageIsReportedToAllFourHandlers) {
    StartSocialService();
    Stage().StartStage(3);
    app->Step(0.25);
    Stage().CompleteStage(3, 90);
    // World 2, stage 3 was never started, so Firebase gets no time spent. The empty state is
    // dropped there but sent as an empty part to GameAnalytics. Adjust and the funnel hear nothing
    // of a failure.
    Stage().FailStage(2, 3, "");
    const Calls sent = calls.Take();
    EXPECT_THAT(
        sent,
        ElementsAre(
            "gameanalytics.SendProgressionEvent status='Start' part='stage_3'",
            "firebase.LogEvent event='level_start' stage_id='stage_003'",
            Sent(EventToken(Counted::Level, Step::Start, 3)),
            "gameanalytics.SendDesignEvent id='Tutorial:Level003:Start'",
            "gameanalytics.SendProgressionEvent status='Complete' part='stage_3' score=90",
            testing::MatchesRegex(
                "firebase.LogEvent event='level_end' success=1 fail=0 stage_id='stage_003' timespent=0.2[45].*"),
            Sent(EventToken(Counted::Level, Step::End, 3)), "gameanalytics.SendDesignEvent id='Tutorial:Level003:End'",
            "gameanalytics.SendProgressionEvent status='Fail' part='world_2' part='stage_3' part=''",
            "firebase.LogEvent event='level_end' success=0 fail=1 world_id='world_002' stage_id='stage_003'"));
}

TEST_F(GameEvents, AStartBeforeTheSocialServiceIsRememberedButNotSentToFirebase) {
    Stage().StartStage("land", -7, "room", 1234, "hard");
    EXPECT_THAT(calls.Take("firebase"), IsEmpty());
    StartSocialService();
    // The time spent can be given only because the unsent start was remembered. Padding keeps the
    // sign apart, so -7 becomes -007, and 1234 is not cut.
    Stage().FailStage("land", -7, "room", 1234, "hard");
    EXPECT_THAT(
        calls.Take("firebase"),
        ElementsAre(testing::HasSubstr("world_id='land_-007' stage_id='room_1234' stage_state='hard' timespent=")));
}

TEST_F(GameEvents, TheFunnelNamesTheFirstStages) {
    // Starting stage 1 with no world, or in world 1, is named FirstOpen, and stage 6 lies past the
    // configured last stage 5 and sends nothing. Five starts therefore give four events, followed
    // by four ends.
    Stage().StartStage(1);
    Stage().StartStage("land", 1, "room", 1, "hard");
    Stage().StartStage(2, 1, "hard");
    Stage().StartStage("room", 5);
    Stage().StartStage(6);
    // Here the numbers are world, stage and score. The end of the first stage keeps its full name
    // instead of FirstOpen.
    Stage().CompleteStage(1, 1, 0);
    Stage().CompleteStage(1, 2, "hard", 0);
    Stage().CompleteStage("room", 2, 0);
    Stage().CompleteStage("land", 1, "room", 2, "hard", 0);
    EXPECT_THAT(calls.Take("gameanalytics.SendDesignEvent"),
                ElementsAre(EndsWith(":FirstOpen:Start'"), EndsWith(":FirstOpen:Start'"),
                            EndsWith(":World002_Level001_hard:Start'"), EndsWith(":Level005:Start'"),
                            EndsWith(":World001_Level001:End'"), EndsWith(":World001_Level002_hard:End'"),
                            EndsWith(":room002:End'"), EndsWith(":land001_room002_hard:End'")));
}

TEST_F(GameEvents, OnlyTheConfiguredTypesAreAttributed) {
    // "room" and "land" differ from the configured "stage" and "world", and one wrong type is
    // enough to hold the token back. The last call matches in both, and its token follows stage 2,
    // not world 9.
    Stage().StartStage("room", 1);
    Stage().StartStage("land", 1, "stage", 1);
    Stage().CompleteStage("world", 9, "stage", 2, 0);
    EXPECT_THAT(calls.Take("adjust"), ElementsAre(Sent(EventToken(Counted::Level, Step::End, 2))));
}

TEST_F(GameEvents, ResourceDesignFunnelAndNotificationEvents) {
    // Shows up at the end of the Firebase events below and in none of the GameAnalytics ones.
    Sender::AddUserProperty("who", "me");
    Sender::ResourceEvent().Source("coin", 50, "shop", "hat");
    Sender::ResourceEvent().Sink("coin", -2, "", "");
    // An empty first part keeps its colon. An explicit value of 0 is sent, unlike one that is not
    // given.
    Sender::DesignEvent().SendEvent("", "name");
    Sender::DesignEvent().SendEvent("a", "b", "c", "d", 0.0F);
    Sender::FunnelEvent().SendFunnelEvent(Handlers::EFunnelCategory::Tutorial, Handlers::EFunnelAction::Open, "Shop");
    Sender::MobileNotificationEvent().Send("open", "");
    EXPECT_EQ(
        calls.Take(),
        (Calls{
            "gameanalytics.SendResourceEvent flow='Source' currency='coin' amount=50 itemType='shop' itemId='hat'",
            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, split to fit
            "firebase.LogEvent event='earn_virtual_currency' virtual_currency_name='coin' value=50 placement='shop' "
            "item_name='hat' who='me'",
            "gameanalytics.SendResourceEvent flow='Sink' currency='coin' amount=-2 itemType='' itemId=''",
            "firebase.LogEvent event='spend_virtual_currency' virtual_currency_name='coin' value=-2 placement='' "
            "item_name='' who='me'",
            "gameanalytics.SendDesignEvent id=':name'",
            "gameanalytics.SendDesignEvent id='a:b:c:d' value=0",
            "gameanalytics.SendDesignEvent id='Tutorial:Shop:Open'",
            "firebase.LogEvent event='notification' action='open' placement='' who='me'",
        }));
}

// The amount is in hundredths: 199 leaves 99 when divided by 100 and is sent as 1.99, whose long
// tail comes from single precision.
TEST_F(GameEvents, OnlyAPaymentEndingIn99IsAttributed) {
    Sender::PaymentEvent().Send("pack", "USD", 199, "type", "id", "cart");
    EXPECT_THAT(
        calls.Take(),
        ElementsAre(
            "gameanalytics.SendBusinessEvent currency='USD' amount=199 itemType='type' itemId='id' cartType='cart'",
            "adjust.SendRevenueEvent token='pack' revenue=1.9900000095367432 currency='USD'"));
    // 200 leaves 0, and in C++ the remainder takes the sign of the amount, so -199 leaves -99 and
    // -1 leaves -1. None of them equals 99.
    for (const int amount : {200, -199, -1}) Sender::PaymentEvent().Send("pack", "USD", amount, "", "", "");
    EXPECT_THAT(calls.Take("adjust"), IsEmpty());
}
}  // namespace
