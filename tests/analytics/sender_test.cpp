/*
 * Checks when the analytics layer starts itself, what it repeats after a restart or a failed
 * start, and how event tokens are looked up in the settings records. The tests replace record
 * texts or services, call Sender or the settings, and read back what the outside services were
 * asked and what was logged. Taking the recorded calls also empties them, so each check sees just
 * what happened since the last take.
 */
#include "analytics/settings/adjust_event_settings.h"
#include "analytics/settings/adjust_events.h"
#include "analytics_fixture.h"
#include "engine/platform/reporting/attribution.h"
#include "support/records.h"

namespace {
using namespace Varnolt::Core::AnalyticsV2;
using engine::Resources;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsStart : public AnalyticsTest {
protected:
    // A restart reads the version from here, so a test plays an app update by changing the member
    // and restarting.
    void Configure(engine::EngineConfig& config) override { config.app.version = version; }
    std::string version = "1.0";
};

TEST_F(AnalyticsStart, TheFirstUseStartsTheLayerOnce) {
    EXPECT_FALSE(Sender::IsInited());
    Sender::AdsBannerEvent();
    Sender::CustomEvent();
    EXPECT_THAT(calls.Take(),
                ElementsAre("gameanalytics.UseAppVersionAsBuild", "gameanalytics.Initialize",
                            "gameanalytics.SubscribeToAdImpressions", records::Sent(records::FirstOpenToken()),
                            "gameanalytics.SetCustomDimension01 value='NEW'"));
    EXPECT_TRUE(Logged("셋팅 파일 로드에 성공했습니다."));
    EXPECT_FALSE(Logged("#88ff55"));

    // What was sent before outlives the restart, so the second start sends no first-open event.
    Restart();
    Sender::Init();
    EXPECT_THAT(calls.Take("adjust"), IsEmpty());
}

TEST_F(AnalyticsStart, APlayerIsNewUntilTheFirstUpdate) {
    // The fourth run has the same version as the third and is still OLD, so the comparison is not
    // with the version of the previous run.
    for (const auto& [installed, dimension] :
         {std::pair{"1.0", "NEW"}, {"1.0", "NEW"}, {"1.1", "OLD"}, {"1.1", "OLD"}}) {
        version = installed;
        Restart();
        Sender::Init();
        EXPECT_THAT(calls.Take("gameanalytics.SetCustom"), ElementsAre(HasSubstr(dimension))) << installed;
    }
}

TEST_F(AnalyticsStart, AFailedStartIsMadeAgainWithoutDoublingAnything) {
    auto& services = engine::Static<engine::Services>();
    const engine::Services working = services;
    services.Provide<engine::Attribution>(nullptr);
    EXPECT_ANY_THROW(Sender::Init());
    EXPECT_FALSE(Sender::IsInited());
    // Drops what the failed start had already sent, so that the count below covers the second
    // attempt alone.
    calls.Take();

    services = working;
    Sender::CustomEvent().Send("once");
    // The event takes one of the five calls and leaves four for the start, where an undisturbed
    // first start makes five.
    EXPECT_THAT(calls.Take(), testing::AllOf(testing::SizeIs(5), testing::Contains("firebase.LogEvent event='once'")));
    EXPECT_TRUE(Logged("already loaded."));
}

TEST_F(AnalyticsStart, MissingRecordsAreErrorsAndTheLayerStillRuns) {
    Resources::OverrideText("Varnolt/AnalyticsV2Settings", std::nullopt);
    Resources::OverrideText(AdjustEventSettings::RESOURCE_PATH, std::nullopt);
    StartLayer();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("로드하지 못했습니다"), HasSubstr("AdjustEventSettings")));
    Sender::StageEvent().StartStage(1);
    EXPECT_THAT(calls.Take(), ElementsAre("gameanalytics.SendProgressionEvent status='Start' part='stage_1'"));
}

using Tokens = AnalyticsTest;

TEST_F(Tokens, TheLaterEntryCountsAndUnknownStylesDoNot) {
    using Settings = AdjustEventSettings;
    // The null entry has to be passed over. Two entries share value 10, style 20 and action 3, so
    // the later one, "late", replaces "early". The third has action 0, which the lookup refuses
    // although an entry for it exists.
    Resources::OverrideText(Settings::RESOURCE_PATH, R"({
        "_firstOpenEventInfos": [null, {"FirstOpenStyleEnum": 1, "EventToken": "a"}, {"FirstOpenStyleEnum": 1}],
        "_specificValueEventInfos": [
            {"ValueStyleEnum": 20, "ActionStyleEnum": 3, "Value": 10, "EventToken": "early"},
            {"ValueStyleEnum": 20, "ActionStyleEnum": 3, "Value": 10, "EventToken": "late"},
            {"ValueStyleEnum": 20, "ActionStyleEnum": 0, "Value": 10, "EventToken": "never"}],
        "_iapEventInfos": [{"ActionStyleEnum": 1, "EventToken": "buy"}, {"ActionStyleEnum": 1}]})");
    const Settings& settings = Settings::Instance();
    const auto all = Settings::ESpecificValueStyle::AdImpression_All;
    std::string token;
    EXPECT_TRUE(settings.TryGetSpecificEventToken(all, Settings::ESpecificActionStyle::Allways, 10, token));
    EXPECT_EQ(token, "late");
    EXPECT_FALSE(settings.TryGetSpecificEventToken(all, Settings::ESpecificActionStyle::Unknown, 10, token));
    EXPECT_EQ(token, "");
    EXPECT_TRUE(settings.TryGetIapEventToken(Settings::EIapActionStyle::NoAds, token));
    EXPECT_EQ(token, "buy");

    // The lookup succeeds, but the later first-open entry carries no token, and nothing goes to
    // adjust.
    EXPECT_TRUE(settings.TryGetFirstOpenEventToken(Settings::EFirstOpenStyle::App, token));
    Sender::Init();
    EXPECT_THAT(calls.Take("adjust"), IsEmpty());
}

TEST_F(Tokens, TheOlderRecordGivesATokenForEachCount) {
    EXPECT_EQ(Util::ImpressionTokenSet().size(), 13);
    for (const auto& [count, token] : Util::ImpressionTokenSet())
        EXPECT_EQ(token, records::OlderEventToken("ad_impression_" + std::to_string(count)));
}
}  // namespace
