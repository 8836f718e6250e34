/*
 * Checks the app object that lives across scenes, with its routines, language and resolution, and
 * then the accessors of the build settings record. The app tests spawn the object themselves where
 * routines need it, and use Restart to see what survives in the preferences or to apply another
 * screen size. The build settings tests replace or change the record and read it back through the
 * accessors. As a loaded record is kept, the change has to come before the first read that loads
 * it.
 */
#include "app/framework/app.h"

#include "app/framework/build_setting.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"
#include "support/build_settings.h"
#include "support/engine_test.h"
#include "support/records.h"

namespace {
using namespace engine;
using Varnolt::BuildTools::BuildSetting;
using Varnolt::Core::App;

// Counts once as soon as it is started and then once a frame, without end. The counter must
// outlive the routine, so the tests pass fields of the fixture.
Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_yield NextFrame{};
    }
}

class AppObject : public EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        config.catalog.scenes = {{"First", [] {}}, {"Second", [] {}}};
        // Read again on every restart, so a test can set `screen` and restart to get another
        // screen.
        config.app.screenSize = screen;
    }
    Vector2Int screen{1080, 2400};
    int first = 0, second = 0;
};

TEST_F(AppObject, RoutinesOutliveTheSceneAndASecondAppObject) {
    RunFrames();
    const Ref<App> original = Spawn<App>();
    const RoutineHandle handle = App::Coroutine(CountFrames(&first));
    SceneManager::LoadScene("Second");
    RunFrames();
    const Ref<App> intruder = Spawn<App>();
    RunFrames(2);
    // The second app object removes itself, while the first stays the singleton and keeps its
    // routine running.
    EXPECT_FALSE(intruder);
    EXPECT_EQ(App::singleton(), original);
    EXPECT_TRUE(handle.IsRunning());
    App::CancelCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AppObject, ASlotHoldsOneRoutineAtATime) {
    Spawn<App>();
    RoutineHandle slot;
    // Swapping nothing into an empty slot must be harmless.
    App::SwapCoroutine(slot);
    App::SwapCoroutine(slot, CountFrames(&first));
    App::SwapCoroutine(slot, CountFrames(&second));
    RunFrames(3);
    App::ReleaseCoroutine(slot);
    const int whenReleased = second;
    RunFrames(3);
    // The first routine counted once when it started and was stopped by the swap before a frame
    // could pass.
    EXPECT_EQ(first, 1);
    EXPECT_GT(whenReleased, 1);
    EXPECT_EQ(second, whenReleased);
}

TEST_F(AppObject, TheLanguageFallsBackToEnglishAndIsStoredOnlyWhenItChanges) {
    // 999 is no known language, so reading it falls back to English.
    Preferences().SetInt("sa_l", 999);
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    // English is already the language in use, so setting it stores nothing and does not count as a
    // change.
    App::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());
    App::SetLanguage(SystemLanguage::Korean);
    Restart();
    // The number is the enum value of Korean. It is what earlier installs have stored, so it must
    // stay the same.
    EXPECT_EQ(Preferences().GetInt("sa_l"), 23);
    EXPECT_EQ(App::Language(), SystemLanguage::Korean);
    EXPECT_TRUE(App::IsChangedLanguage());
}

TEST_F(AppObject, TheResolutionKeepsItsShapeAndNeverGrows) {
    const struct {
        Vector2Int from;
        int shortSide;
        Vector2Int to;
    } cases[] = {
        {{1080, 2400}, 720, {720, 1600}}, {{1080, 2400}, 1440, {1080, 2400}}, {{1920, 1080}, 900, {1600, 900}}};
    for (const auto& [from, shortSide, to] : cases) {
        screen = from;
        Restart();
        App::SetResolution(shortSide);
        EXPECT_EQ(Screen::Width(), to.x);
        EXPECT_EQ(Screen::Height(), to.y);
    }
}

using BuildSettings = EngineTest;

// A development build opens the ad debugger and the skipping of ads to every player, and sends errors to the chat.
TEST_F(BuildSettings, WhatIsBakedForReleaseIsNoDevelopmentBuild) {
    EXPECT_FALSE(BuildSetting::IS_DEV());
}

TEST_F(BuildSettings, EachAccessorReadsItsFieldOfTheRecordForThePhoneItRunsOn) {
    // The shipped record leaves these two false and empty, which an accessor that read nothing would give as well.
    for (const bool dev : {true, false}) {
        SCOPED_TRACE(dev);
        // Without the restart the second pass would still read the record that the first one
        // loaded.
        Restart();
        const std::string channel = dev ? "#dev-builds" : "#builds";
        ChangeBuildSettings([&](auto& build) { build._dev = dev, build._slack = channel; });
        EXPECT_EQ(BuildSetting::IS_DEV(), dev);
        EXPECT_EQ(BuildSetting::SLACK(), channel);
    }
    EXPECT_EQ(BuildSetting::CODE(), records::Build("_code"));
    EXPECT_EQ(BuildSetting::ADJUST_KEY(), records::Build("_adjust"));
    EXPECT_EQ(BuildSetting::ADJUST_SECRET(), records::Build("_adjust_secret"));
    EXPECT_EQ(BuildSetting::FIREBASE_URL(), records::Build("_firebase_host") + "/statics");
    for (const bool android : {true, false}) {
        // Switched without a restart, so the accessors have to choose the platform's field on each
        // call and not when the record loads.
        Service<Device>().isAndroid = android;
        const std::string platform = android ? "_aos" : "_ios";
        SCOPED_TRACE(platform);
        EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), records::Build("_interstitial" + platform));
        EXPECT_EQ(BuildSetting::BANNER_AD_ID(), records::Build("_banner" + platform));
        EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), records::Build("_rewardedVideo" + platform));
        EXPECT_EQ(BuildSetting::APPOPEN_AD_ID(), records::Build("_appopen_ads" + platform));
    }
}

TEST_F(BuildSettings, TheReleaseLogSwitchCountsOnlyOnceTheRecordIsLoaded) {
    Resources::OverrideText(BuildSetting::kPath, R"({"_isOnDebugLogAtReleaseMode": true})");
    // This accessor does not load the record, so the switch still reads false. IS_DEV does load
    // it.
    BuildSetting::FIREBASE_URL();
    EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
    BuildSetting::IS_DEV();
    EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
}

TEST_F(BuildSettings, AMissingRecordIsReportedOnceAndSwitchesEverythingOff) {
    Resources::OverrideText(BuildSetting::kPath, std::nullopt);
    EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "");
    EXPECT_EQ(BuildSetting::ADJUST_KEY(), "");
    // Two reads but one error: the failed load is remembered, and later reads give empty values
    // without trying again.
    EXPECT_EQ(TakeErrors().size(), 1);
}
}  // namespace
