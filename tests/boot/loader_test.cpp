/*
 * Follows the loading screen from its first frame to the title. A test sets the build, language or
 * ads first, then runs the first frames to obtain the loader, because those choices have to be in
 * place before it starts. Game time is then advanced by fixed spans or until a condition holds,
 * and the times at which steps happen are compared with the expected schedule.
 */
#include "boot/loader.h"

#include "app/framework/app.h"
#include "engine/scene/scene.h"
#include "support/build_settings.h"
#include "support/journey.h"

namespace {
using engine::SceneManager;
using engine::SystemLanguage;
using Varnolt::Core::App;
using Varnolt::Core::Loader;

class Loading : public Journey {
protected:
    // The reference points into the running scene, so it must not be used after a restart or once
    // loading has removed the loader.
    Loader& FirstFrame() {
        RunFrames();
        return *engine::FindObjectOfType<Loader>();
    }
    // The game time at which that first holds.
    double When(const std::function<bool()>& isMet) {
        player.Until(isMet, "the next step of loading");
        return engine::Time::GameTime();
    }
    double WhenScene(const char* name) {
        return When([name] { return SceneManager::FindScene(name); });
    }
};

TEST_F(Loading, LogoTipGaugeSplashTitle) {
    ChangeBuildSettings([](auto& build) { build._partnerLogo = ""; });
    Loader& loader = FirstFrame();
    int completions = 0;
    Loader::OnLoadComplete()->Add(engine::Owner::None(), [&completions] { ++completions; });
    RunSeconds(1.5);
    EXPECT_NEAR(loader._logoVarnoltOnly._canvasGroup->alpha, 0.5, 0.05);
    // The bar and the tip wait until the logo has gone.
    EXPECT_FALSE(IsShown("loader.bar") || IsShown("loader.tip"));

    EXPECT_NEAR(WhenScene("Splash"), 2.05, 0.1);
    EXPECT_TRUE(IsShown("loader.bar") && IsShown("loader.tip"));
    RunSeconds(0.5);
    // The gauge is measured against its bar: half a second after Splash it is half full, which
    // fits the end of loading about one second after Splash.
    EXPECT_NEAR(loader._loadingGauge->Size().x / loader._bar->GetTransform().Size().x, 0.5, 0.06);

    EXPECT_NEAR(When(Loader::IsDone), 3.1, 0.1);
    WhenScene("Title");
    EXPECT_EQ(completions, 1);
    // The event is dropped after it has fired, so a listener added later has nothing to join.
    EXPECT_FALSE(Loader::OnLoadComplete() || IsShown("Loader"));
    player.Tap("consent.agree_all");
}

TEST_F(Loading, WithNoAdItWaitsFiveSecondsWithoutHoldingThePlayerUp) {
    player.FillAds(false);
    Loader& loader = FirstFrame();
    player.Tap("consent.agree_all");
    ASSERT_FALSE(Loader::IsDone());
    // The loader is still waiting but already invisible, and the consent button could be tapped.
    EXPECT_EQ(loader.GetComponent<engine::CanvasGroup>()->alpha, 0);
    // Splash comes at about 2.05, and five seconds of waiting lead to about 7.05.
    EXPECT_NEAR(When(Loader::IsDone), 7.1, 0.1);
}

TEST_F(Loading, AnAppThatNeverStartsLeavesTheFullGaugeOn) {
    Loader& loader = FirstFrame();
    // The width in the first frames serves as the full width. Ten seconds is far beyond the usual
    // arrival of Splash, so a gauge that was going to move would have done so.
    const float full = loader._loadingGauge->Size().x;
    App::singleton()->StopAllCoroutines();
    RunSeconds(10);
    EXPECT_FLOAT_EQ(loader._loadingGauge->Size().x, full);
    EXPECT_FALSE(SceneManager::FindScene("Splash"));
}

TEST_F(Loading, TheTipComesFromTheLanguagesOwnListOrNotAtAll) {
    // Spanish stands for the languages without a list of their own, which share the general one.
    const std::pair<SystemLanguage, std::vector<engine::SpritePtr> Loader::*> lists[] = {
        {SystemLanguage::Japanese, &Loader::_loadingMessageSprites_jp},
        {SystemLanguage::Spanish, &Loader::_loadingMessageSprites},
        {SystemLanguage::Korean, &Loader::_loadingMessageSprites_kr}};
    for (const auto& [language, list] : lists) {
        Restart();
        App::SetLanguage(language);
        Loader& loader = FirstFrame();
        // Exactly one match also rules out a sprite listed twice.
        EXPECT_EQ(std::ranges::count(loader.*list, Await<engine::Image>("loader.tip").GetSprite()), 1);
    }

    Restart();
    FirstFrame()._loadingMessageSprites_kr.clear();
    // The bar normally appears together with the tip, so waiting for it gives the tip its chance
    // to show.
    player.Until("loader.bar");
    EXPECT_FALSE(IsShown("loader.tip"));
}

TEST_F(Loading, APartnersLogoJoinsTheMakersAtItsOwnSize) {
    ChangeBuildSettings([](auto& build) { build._partnerLogo = "Title/cross_kitten"; });
    const Loader::LogoWithPartner& logos = FirstFrame()._logoWithParnter;
    RunSeconds(1);
    EXPECT_TRUE(IsShown("loader.logos") && !IsShown("loader.logo"));
    const auto& partner = logos._partner._mainLogo;
    EXPECT_EQ(partner->GetTransform().Size(), engine::Resources::LoadSprite("Title/cross_kitten")->Size());
    EXPECT_EQ(partner->GetColor().a, 1);
    EXPECT_EQ(logos._varnolt._mainLogo->GetTransform().LocalScale().x, 1);
}

TEST_F(Loading, OnlyThreeFingersInADevelopmentBuildOpenTheAdTestPanel) {
    for (const auto& [dev, fingers] : {std::pair{false, 3}, {true, 2}, {true, 3}}) {
        // A fresh start for each case keeps a panel or build setting from carrying over.
        Restart();
        if (dev) MakeDevelopmentBuild();
        app->Feed(engine::input::Fingers{fingers});
        RunFrames(3);
        EXPECT_EQ(IsShown("AdTestUI"), dev && fingers == 3);
    }
}

}  // namespace
