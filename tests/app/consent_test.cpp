/*
 * Plays the consent terms on a simulated phone and compares the stored answer string, the toast on
 * screen and the calls that reach the tracking service. The fixture puts a recording tracker in
 * place of the real service, and since its list lives as long as the fixture, tests that run
 * several rounds clear it in between. A round starts either as a new player with wiped preferences
 * or from an answer string written before the start. The last three tests call the permission
 * manager directly and look at the state it hands to its callback.
 */
#include <gmock/gmock.h>

#include "app/consent/permission_manager.h"
#include "app/consent/permission_toast.h"
#include "app/data/web_setting.h"
#include "engine/assets/resources.h"
#include "engine/platform/reporting/attribution.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"
#include "support/journey.h"
#include "support/text_faults.h"

namespace {

using namespace Olvane::Content;
using testing::ElementsAre;
using testing::IsEmpty;

class Consent : public Journey {
protected:
    // Keeps the calls in order, so that ElementsAre checks their number as well as their values: a
    // repeated call fails a test just as a wrong one does.
    struct TrackingSwitch : engine::SecondAttribution {
        void SetTracking(bool allowed) override { settings.push_back(allowed); }
        std::vector<bool> settings;
    };

    // The tracker is built with the fixture's members, so it exists before this override can run.
    // The engine and the tests share the one object through the pointer.
    void Configure(engine::EngineConfig& config) override {
        Journey::Configure(config);
        config.services.Provide<engine::SecondAttribution>(tracking);
    }

    // The preferences are wiped before the handset is set up, because readable stored answers
    // would keep the terms closed and the agree button awaited here would not appear. The tracker
    // is emptied too, so that calls of an earlier round do not count.
    void StartAsNewPlayer(const Handset& handset) {
        engine::Preferences().DeleteAll();
        tracking->settings.clear();
        UseHandset(handset);
        player.Until("consent.agree_all");
        RunSeconds(0.3);
    }

    void OpenTermsFromSettings() {
        player.Tap("settings.open");
        player.Tap("settings.terms");
        RunSeconds(0.3);
    }

    // Answers are stored as one flat string of number and answer pairs, such as
    // "175;True;192;False;". An empty result means that nothing has been stored yet.
    static std::string Stored() { return engine::Preferences().GetString("PermissionSaveData"); }
    // Gives "" when there is no toast, so a test can check that it has gone with the same
    // comparison as for its text.
    static std::string Toast() {
        const auto* toast = engine::FindObjectOfType<PermissionToast>();
        return toast ? toast->text->GetText() : "";
    }

    const std::shared_ptr<TrackingSwitch> tracking = std::make_shared<TrackingSwitch>();
};

// The patterns must match the whole toast, so each ends in .* for the rest of the sentence. The
// dots around Optionnel and EU stand for parentheses, which a pattern would read as a group. The
// day may be the 14th or the 15th, while the order is fixed: month first for JP and DE, year first
// for KR. Clause 175 comes first in each region, and the second is 176 for JP and KR but 192 for
// DE.
TEST_F(Consent, EachRegionAgreesToItsOwnClausesInWordsThatFit) {
    const struct {
        const char *region, *button, *stored, *toast;
    } cases[] = {
        {"JP", "Agree all & Continue", "175;True;176;True;",
         "03/1[45]/2025 [01][0-9]:..:..\nYou can check it again .*"},
        {"KR", "모두 동의하고 시작", "175;True;176;True;", "2025/03/1[45] [01][0-9]:..:..\n게임 내 설정에서 .*"},
        {"DE", "Agree all & Continue", "175;True;192;True;",
         "You have agreed to .Optionnel. Privacy Policy .EU..03/1[45]/2025 ..:..:..\nYou may change .*"},
    };
    for (const auto& [region, button, stored, toast] : cases) {
        SCOPED_TRACE(region);
        StartAsNewPlayer({.region = region});
        EXPECT_EQ(Await<engine::Text>("consent.agree_all").GetText(), button);
        EXPECT_THAT(TextFaults(), IsEmpty());
        player.Tap("consent.agree_all");
        RunSeconds(0.3);
        EXPECT_THAT(Toast(), testing::MatchesRegex(toast));
        EXPECT_EQ(Stored(), stored);
        EXPECT_THAT(tracking->settings, ElementsAre(true));
        OpenTermsFromSettings();
        EXPECT_THAT(TextFaults(), IsEmpty());
    }
}

// The taps aim at the centres of title objects lying under the terms, so they would open the
// settings or a link if the cover let them through. The notch height is checked first, because on
// a screen without a notch the test would say nothing about the strip beside it.
TEST_F(Consent, NothingOfTheTitleCanBeTappedThroughTheTermsEvenBesideANotch) {
    StartAsNewPlayer({.screen = {1080, 2340}});
    EXPECT_FLOAT_EQ(drive::Find("Notch")->GetTransform().Size().y, 200);
    for (const char* target : {"settings.open", "title.more_games", "title.studio"}) {
        player.Tap(drive::Find(target)->GetTransform().WorldBounds().Center());
    }
    RunSeconds(0.2);
    EXPECT_FALSE(IsShown("settings.close"));
    EXPECT_THAT(phone.intents->links, IsEmpty());
    EXPECT_TRUE(engine::SceneManager::FindScene("Title"));

    // The terms' own button does react, which shows that the earlier taps were stopped by the
    // cover and not lost. The list must hold just this one link.
    player.Tap("consent.read#1");
    EXPECT_THAT(phone.intents->links, ElementsAre(WebSetting()["site"].AsString() + "/privacy-en.html"));
}

// Switches are numbered from 0 in the order of the clauses: here #0 is the compulsory 175 and #1
// the optional 192. With only #1 on, the start button stores nothing.
TEST_F(Consent, StartingNeedsEveryCompulsoryClauseAndARefusalStopsTracking) {
    StartAsNewPlayer({.region = "FR"});
    player.Tap("consent.start");
    player.Tap("consent.toggle#1");
    player.Tap("consent.start");
    EXPECT_EQ(Stored(), "");

    RunSeconds(2);
    player.Tap("consent.toggle#1");
    RunSeconds(2);
    // The toast is still up 2 seconds after the tap and gone 0.3 seconds later, which brackets its
    // time on screen.
    EXPECT_EQ(Toast(), "You have disagreed to (Optionnel) Privacy Policy (EU).");
    RunSeconds(0.3);
    EXPECT_EQ(Toast(), "");

    player.Tap("consent.toggle#0");
    player.Tap("consent.start");
    EXPECT_EQ(Stored(), "175;True;192;False;");
    // Switch #1 was turned on and off again before this, yet the list holds one entry: in the
    // first view a switch tells the tracking nothing until the start button is accepted.
    EXPECT_THAT(tracking->settings, ElementsAre(false));
}

// Opened from the settings, a switch is stored and reported with each tap. The list grows from the
// start's false by true, false, true, and leaving through the continue button adds no further
// call.
TEST_F(Consent, ASwitchChangedInTheTermsIsKeptAndTellsTheTracking) {
    StartAsNewPlayer({.region = "FR"});
    player.Tap("consent.toggle#0");
    player.Tap("consent.start");
    EXPECT_EQ(Stored(), "175;True;192;False;");

    OpenTermsFromSettings();
    RunSeconds(6);  // the first view goes meanwhile, and must not take this one with it
    player.Tap("consent.toggle#1");
    EXPECT_THAT(Toast(), testing::StartsWith("You have agreed to (Optionnel) Privacy Policy (EU)."));
    EXPECT_EQ(Stored(), "175;True;192;True;");
    // Half a second is less than a toast's time, so the second message has to replace the first
    // while that one is still up.
    RunSeconds(0.5);
    player.Tap("consent.toggle#1");
    EXPECT_EQ(Toast(), "You have disagreed to (Optionnel) Privacy Policy (EU).");
    EXPECT_EQ(Stored(), "175;True;192;False;");
    player.Tap("consent.toggle#1");
    player.Tap("consent.continue");
    RunSeconds(0.3);
    EXPECT_FALSE(IsShown("consent.continue"));
    EXPECT_EQ(Stored(), "175;True;192;True;");
    EXPECT_THAT(tracking->settings, ElementsAre(false, true, false, true));

    // The tick still replaces every answer with the switches as they stand.
    player.Tap("settings.terms");
    // Clause 192 was stored as True just before. One tap on #0 and the start button turn it into
    // False, and the tracking gets its fifth call.
    player.Tap("consent.toggle#0");
    player.Tap("consent.start");
    EXPECT_EQ(Stored(), "175;True;192;False;");
    EXPECT_THAT(tracking->settings, ElementsAre(false, true, false, true, false));
}

// The answers given in the US survive the change of handset, as only StartAsNewPlayer wipes them.
// The first tap appends 192 behind 175 and 176, and the second changes that pair in place instead
// of adding another. The tracking hears true from agreeing, false from the German start that finds
// no 192, then true and false from the two taps.
TEST_F(Consent, AnOptionalClauseFirstSwitchedInTheTermsIsAddedToTheAnswers) {
    StartAsNewPlayer({.region = "US"});
    player.Tap("consent.agree_all");
    RunSeconds(0.3);
    UseHandset({.region = "DE"});
    OpenTermsFromSettings();
    player.Tap("consent.toggle#1");
    player.Tap("consent.toggle#1");
    EXPECT_EQ(Stored(), "175;True;176;True;192;False;");
    EXPECT_THAT(tracking->settings, ElementsAre(true, false, true, false));
}

// The FR row holds 176 but no 192, so a clause that was never answered counts as refused there,
// while the same string means true for JP and KR. A start only reports the string and must leave
// it unchanged.
TEST_F(Consent, EveryStartTellsTheTrackingTheStoredChoiceOfItsRegion) {
    const struct {
        const char *region, *stored;
        bool tracked;
    } cases[] = {
        {"DE", "175;True;192;False;", false}, {"DE", "175;True;192;True;", true}, {"FR", "175;True;176;True;", false},
        {"JP", "175;True;176;True;", true},   {"KR", "175;True;176;True;", true},
    };
    for (const auto& [region, stored, tracked] : cases) {
        SCOPED_TRACE(region + std::string(" ") + stored);
        tracking->settings.clear();
        engine::Preferences().SetString("PermissionSaveData", stored);
        // Flushed before the handset changes, so that the new start finds the string in storage.
        engine::Preferences().Flush();
        UseHandset({.region = region});
        player.Until("title.studio");
        EXPECT_FALSE(IsShown("consent.agree_all"));
        EXPECT_THAT(tracking->settings, ElementsAre(tracked));
        EXPECT_EQ(Stored(), stored);
    }
}

// Letter case does not matter, the last separator may be missing, and a lone ";" is readable
// though it holds no answer. One bad pair spoils the whole string: a number without an answer, an
// unknown word, "1x", or 99999999999, which is beyond a 32-bit integer.
TEST_F(Consent, OnlyReadableStoredAnswersCountAsAnswered) {
    const std::pair<const char*, bool> cases[] = {
        {"175;True;192;false;", true}, {"175;TRUE", true},           {";", true}, {"175", false}, {"175;maybe;", false},
        {"175;True;1x;True;", false},  {"99999999999;True;", false},
    };
    for (const auto& [stored, answered] : cases) {
        Restart();
        engine::Preferences().SetString("PermissionSaveData", stored);
        std::optional<PermissionState> result;
        PermissionManager::Instance()->OnPermission([&result](PermissionState state) { result = state; });
        // An empty optional never equals a state, so a callback that has not been called yet
        // counts as unanswered.
        EXPECT_EQ(result == PermissionState::PermissionEnded, answered) << stored;
        EXPECT_EQ(IsShown("consent.agree_all"), !answered) << stored;
        EXPECT_EQ(tracking->settings.size(), answered ? 1U : 0U) << stored;
        tracking->settings.clear();
    }
}

// Stored answers are enough to end with PermissionEnded, but without clauses for the region the
// tracking is told nothing. There is no restart between the three rounds, so the single warning
// also covers the return to the first broken text.
TEST_F(Consent, AStartWithAnswersWhoseDocumentCannotBeReadForItsRegionWarnsOnceAndGoesOn) {
    const auto warnings = [this] {
        return std::ranges::count_if(log,
                                     [](const engine::LogLine& line) { return line.type == engine::LogType::Warning; });
    };
    // Only the difference is compared, since the log may already hold warnings from the set-up.
    const long before = warnings();
    for (const char* document : {"{", R"({"KR": []})", "{"}) {
        SCOPED_TRACE(document);
        engine::Resources::OverrideText("Olvane/PermissionJson", document);
        engine::Preferences().SetString("PermissionSaveData", "175;True;176;True;");
        std::optional<PermissionState> result;
        PermissionManager::Instance()->OnPermission([&result](PermissionState state) { result = state; });
        EXPECT_EQ(result, PermissionState::PermissionEnded);
        EXPECT_FALSE(IsShown("consent.agree_all"));
        EXPECT_THAT(tracking->settings, testing::IsEmpty());
    }
    EXPECT_EQ(warnings() - before, 1);
    EXPECT_TRUE(Logged("PermissionJson"));
}

// Here the test stores no answers, so the same documents become errors: text that cannot be parsed
// is told apart from a readable document without clauses for the region. No dimmed cover may stay
// behind in either case.
TEST_F(Consent, ABrokenDocumentIsReportedAndCoversNothing) {
    const std::pair<const char*, PermissionState> cases[] = {
        {"{", PermissionState::PermissionLoadError},
        {R"({"KR": []})", PermissionState::PermissionJsonNotFound},
    };
    for (const auto& [document, expected] : cases) {
        engine::Resources::OverrideText("Olvane/PermissionJson", document);
        std::optional<PermissionState> result;
        PermissionManager::Instance()->OnPermission([&result](PermissionState state) { result = state; });
        EXPECT_EQ(result, expected);
        EXPECT_FALSE(IsShown("dim"));
    }
}

}  // namespace
