/*
 * Asks for the full and the partial loading cover, steps time forward, and checks pixels, alpha,
 * visibility and the order of callbacks. Callbacks made by Note add their letter to one string, so
 * its contents show which request was answered first. Both fades last 0.25 seconds in the look set
 * up here, so a step of 0.125 lands halfway through one.
 */
#include "animation/loading/simple_loading.h"
#include "animation/loading/simple_loading_view.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "scenes/catalog.h"
#include "scenes/theme.h"
#include "support/engine_test.h"
#include "support/pictures.h"

using namespace engine;
using namespace Varnolt::Util::SimpleLoading;
using Varnolt::Util::SimpleLoadingView;

namespace {

constexpr const char* kSettings = "Varnolt/SimpleLoadingSettings";

// The look that these tests measure, whatever look the build's record gives.
constexpr const char* kLook = R"({
    "_fullOfScreen": {"DimdColor": {"r": 1, "g": 0.839, "b": 0.902, "a": 1}, "Thumbnail": "UI/bow",
                      "Duration_show": 0.25, "Duration_hide": 0.25},
    "_partsOfScreen": {"DimdColor": {"r": 0.239, "g": 0.165, "b": 0.29, "a": 0.4}, "LoadingIcon": "UI/spinner",
                       "DirectingStyle": 0, "DirectingSpeed": 1}})";

class LoadingOverlay : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::OverrideText(kSettings, kLook);
    }
    // The template flag is read here, when the engine is configured, so a test that changes it
    // must restart before the change counts.
    void Configure(EngineConfig& config) override {
        config.catalog.scenes = {{"White", [] { scenes::AddBackdrop(Color::White(), Color::White()); }}};
        if (hasTemplate) config.catalog.templates = scenes::MakeCatalog().templates;
    }

    // Dereferenced unchecked, so call it only once a view exists; the test without a view asks
    // IsVisibleFullOfScreen instead.
    static SimpleLoadingView& View() { return *FindObjectOfType<SimpleLoadingView>(); }
    static float Alpha() { return View()._fullOfScreen.CanvasGroup->alpha; }
    Action Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    bool hasTemplate = true;
    std::string calls;
};

TEST_F(LoadingOverlay, TheFullCoverFadesInOverThePartialOneAndOutlivesItsScene) {
    ShowPartsOfScreen();
    RunSeconds(0.25);
    // At speed 1 the icon turns once a second, clockwise: 0.25 seconds is 90 degrees, and 360 - 90
    // = 270.
    EXPECT_NEAR(View()._partsOfScreen.ThumbnailRtf->LocalEulerAngles().z, 270, 0.1);
    const Bitmap partial = Shot("loading_partial");
    // The dim colour at alpha 0.4 over white: red is 0.6 + 0.4 * 0.239 = 0.696, or 0xb1.
    EXPECT_THAT(partial.At(10, 10), LooksLike(0xb1aab7));
    EXPECT_THAT(partial.At(621 + 82, 1104), LooksLike(0xffffff)) << "the largest dot has gone a quarter round";

    ShowFullOfScreen(Note('a'));
    ShowFullOfScreen(Note('b'));
    ShowPartsOfScreen();
    EXPECT_FALSE(IsVisiblePartsOfScreen());
    SceneManager::LoadScene("White");
    RunSeconds(0.3);
    // The second request is answered while the first still waits for the end of the fade, hence b
    // before a.
    EXPECT_EQ(calls, "ba");
    const Bitmap full = Shot("loading_full");
    EXPECT_THAT(full.At(10, 10), LooksLike(0xffd6e6));
    EXPECT_THAT(full.At(621, 1104), testing::Not(LooksLike(0xffd6e6)));

    HideFullOfScreen();
    RunSeconds(0.3);
    EXPECT_FALSE(View()._fullOfScreen.Self->ActiveSelf());
}

TEST_F(LoadingOverlay, AnInterruptedFadeCallsBackAndTurnsRound) {
    // Nothing is up to hide, so this calls back at once.
    HideFullOfScreen(Note('a'));
    ShowFullOfScreen(Note('b'));
    app->Step(0.125);
    HideFullOfScreen(Note('c'));
    EXPECT_EQ(calls, "ab");
    app->Step(0.125);
    // The turned fade takes its full 0.25 seconds from where it stood: from 0.5, half that time
    // leaves 0.25.
    EXPECT_FLOAT_EQ(Alpha(), 0.25F);
    app->Step(0.125);
    EXPECT_EQ(calls, "abc");
}

TEST_F(LoadingOverlay, ACallbackMayAskForTheNextFade) {
    ShowFullOfScreen([this] { HideFullOfScreen(Note('a')); });
    RunSeconds(1);
    EXPECT_EQ(calls, "a");

    ShowFullOfScreen([this] { ShowFullOfScreen(Note('c')); });
    // Hiding interrupts the show, whose callback asks for another show; that later request wins,
    // so the cover ends up visible.
    HideFullOfScreen(Note('b'));
    RunSeconds(1);
    EXPECT_EQ(calls, "abc");
    EXPECT_TRUE(IsVisibleFullOfScreen());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(LoadingOverlay, WithoutSettingsTheTemplateStandsStill) {
    Resources::OverrideText(kSettings, std::nullopt);
    ShowPartsOfScreen();
    RunSeconds(0.1);
    EXPECT_EQ(View()._partsOfScreen.ThumbnailRtf->LocalEulerAngles().z, 0);
    HidePartsOfScreen();
    EXPECT_FALSE(View()._partsOfScreen.Self->ActiveSelf());
    ShowFullOfScreen();
    app->Step(0.125);
    // The fade still lasts 0.25 seconds without settings.
    EXPECT_FLOAT_EQ(Alpha(), 0.5F);
    EXPECT_FALSE(View()._fullOfScreen.Thumbnail->Object().ActiveSelf());
}

TEST_F(LoadingOverlay, WithoutAViewRequestsCallBackAtOnce) {
    hasTemplate = false;
    Restart();
    // Unfinished JSON gives the first error, the absent template the second.
    Resources::OverrideText(kSettings, "{");
    ShowFullOfScreen(Note('a'));
    EXPECT_EQ(calls, "a");
    EXPECT_FALSE(IsVisibleFullOfScreen());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("[SimpleLoading.InitSettings] "),
                                                   testing::StartsWith("[SimpleLoading.InitView] ")));
}

}  // namespace
