/*
 * Follows a change from one scene to another under a fade, reading the screen's pixels and
 * counting the input that gets through. Both scenes come from the same builder, so one pair of
 * counters serves them: builds grows with each scene built, inputs with each tap or back key. The
 * Fade scene is a third one, present only during the change.
 */
#include "scenes/fade.h"
#include "app/popups/popup_manager.h"
#include "app/screens/fade_scene.h"
#include "engine/platform/application.h"
#include "engine/render/read_back.h"
#include "scenes/popups/popups.h"
#include "scenes/theme.h"
#include "support/journey.h"

namespace {

using engine::SceneManager;

// Two plain scenes that count the taps and back keys that reach them.
class Fade : public Journey {
protected:
    // Without any red, the page falls under the limit of 100 in UncoveredPixels. The cover's
    // colour must keep its red at 100 or more, or covered pixels would be counted as page.
    static constexpr engine::Color kGreen{0, 1, 0, 1};

    // Holds a reference to the fixture's counter, so the fixture must outlive the component.
    struct BackKeyCounter : engine::Component {
        explicit BackKeyCounter(int& count) : count(count) {}
        void Update() override { count += engine::Input::KeyDown(engine::Key::Escape) ? 1 : 0; }
        int& count;
    };

    void Configure(engine::EngineConfig& config) override {
        Journey::Configure(config);
        const auto build = [this] {
            ++builds;
            scenes::AddPopups();
            auto& page = scenes::AddCanvas("page");
            page.AddComponent<engine::Image>(kGreen);
            page.AddComponent<engine::Button>().onClick.Add(page, [this] { ++inputs; });
            page.AddComponent<BackKeyCounter>(inputs);
        };
        config.catalog.scenes = {{"From", build}, {"To", build}, {"Fade", scenes::BuildFade}};
    }

    void Leave() {
        RunFrames();
        FadeScene::ChangeScene(SceneManager::FindScene("From"), "To");
    }

    static std::size_t UncoveredPixels() {
        return std::ranges::count_if(engine::ReadScreen().pixels, [](engine::Color32 pixel) { return pixel.r < 100; });
    }

    int builds = 0, inputs = 0;
};

// The screens differ in shape, because the cover has to reach the edges of tall and wide ones
// alike. At the end every pixel must be page again, which is 480000 for 800 by 600.
TEST_F(Fade, TheScenesAreSwappedOnlyWhileTheCoverHidesEveryPixel) {
    for (const engine::Vector2Int& screen : {engine::Vector2Int(621, 1104), {540, 1170}, {800, 600}}) {
        UseHandset({.screen = screen});
        Leave();
        RunSeconds(0.2);
        EXPECT_TRUE(SceneManager::FindScene("From"));
        EXPECT_GT(UncoveredPixels(), 0);
        player.Until([] { return SceneManager::FindScene("To"); }, "the swap");
        EXPECT_FALSE(SceneManager::FindScene("From"));
        EXPECT_EQ(UncoveredPixels(), 0);
        RunSeconds(0.65);
        EXPECT_FALSE(SceneManager::FindScene("Fade"));
        EXPECT_EQ(UncoveredPixels(), screen.x * screen.y);
    }
}

// Each pass asks for the change again and sends a tap or a back key in turn. Two builds are From
// and To; an accepted second request would add a third. The limit of 100 passes ends the loop even
// if the fade does not.
TEST_F(Fade, NoInputAndNoSecondRequestGetsThroughUntilItHasEnded) {
    const engine::Vector2 middle = engine::Screen::Size() / 2.0F;
    Leave();
    for (int i = 0; i < 100 && FadeScene::IsChanging(); ++i) {
        FadeScene::ChangeScene(SceneManager::FindScene("From"), "To");
        EXPECT_EQ(inputs, 0);
        i % 2 == 0 ? player.Tap(middle) : player.Back();
    }
    RunSeconds(1);
    EXPECT_EQ(builds, 2);
    // Both scenes bring their own popups, so the instance must belong to To and not to the scene
    // that has gone.
    EXPECT_EQ(PopupManager::Instance()->Object().GetScene().Name(), "To");

    // One tap and one back key now give 2, which proves that the zeros above came from blocking
    // and not from a dead page.
    inputs = 0;
    player.Tap(middle);
    player.Back();
    EXPECT_EQ(inputs, 2);
}

}  // namespace
