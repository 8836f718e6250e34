/*
 * Tries the small visual components one at a time: fitted images, random backgrounds, growing and
 * bouncing objects, self-hiding objects, shrinking labels, the safe zone, hover and waves. Tests
 * mostly create a component, fill in its fields by hand and then run frames, comparing sizes and
 * scales with worked values. Where touch matters, the simulated player presses or taps the screen.
 */
#include <set>

#include "app/widgets/button_tween.h"
#include "app/widgets/hover_ui.h"
#include "app/widgets/native_size_image.h"
#include "app/widgets/pop_in.h"
#include "app/widgets/random_bg.h"
#include "app/widgets/safe_zone.h"
#include "app/widgets/self_hiding.h"
#include "app/widgets/tween.h"
#include "app/widgets/wave_effect.h"
#include "scenes/theme.h"
#include "support/journey.h"
#include "support/text_faults.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class Widgets : public Journey {
protected:
    // The 60 pixels at the top stand for a notch, and the safe zone test expects them back.
    void Configure(engine::EngineConfig& config) override {
        config.app.screenSize = {1080, 2340};
        config.app.screenInsets.top = 60;
    }
};

TEST_F(Widgets, AnImageIsFittedByItsLongerSideOrItsWidthAndOneWithoutASpriteIsLeftAlone) {
    auto& fit = Spawn<NativeSizeImage>();
    fit.targetImage = Spawn<engine::Image>();
    engine::Transform& rect = fit.targetImage->GetTransform();
    fit.SetTargetSize(180);
    // An unusual size that neither fitting call would produce, so it is still there only if both
    // left the image alone.
    rect.SetSizeDelta({7, 9});
    fit.SetNativeSize();
    fit.SetNativeSizeWidth();
    EXPECT_EQ(rect.Size(), Vector2(7, 9));

    fit.targetImage->SetSprite(scenes::SpriteAt("Title/title_rainbow"));  // 1400 x 700
    // The longer side, 1400, becomes 180, so the height is 700 x 180 / 1400 = 90.
    fit.SetNativeSize();
    EXPECT_EQ(rect.Size(), Vector2(180, 90));
    fit.targetImage->SetSprite(scenes::SpriteAt("Title/title_doll_left"));  // 720 x 1024
    // Here the height is the longer side: 720 x 180 / 1024 = 126.5625.
    fit.SetNativeSize();
    EXPECT_EQ(rect.Size(), Vector2(126.5625, 180));
    // By width the image may grow past the target: 1024 x 180 / 720 = 256.
    fit.SetNativeSizeWidth();
    EXPECT_EQ(rect.Size(), Vector2(180, 256));
}

TEST_F(Widgets, ARawImageIsFittedOnlyOnceItHasATexture) {
    auto& fit = Spawn<NativeSizeRawImage>();
    fit.targetImage = Spawn<engine::RawImage>();
    fit.targetImage->GetTransform().SetSizeDelta({7, 9});
    fit.SetTargetSize(100);
    fit.SetNativeSize();
    EXPECT_EQ(fit.targetImage->GetTransform().Size(), Vector2(7, 9));
    fit.targetImage->SetTexture(std::make_shared<engine::Texture>(engine::Bitmap(15, 30)));
    // The texture is 15 x 30, so the height becomes 100 and the width 50.
    fit.SetNativeSize();
    EXPECT_EQ(fit.targetImage->GetTransform().Size(), Vector2(50, 100));
}

TEST_F(Widgets, ARandomBackgroundIsAnyOfTheFirstFourAndNeverTheFifth) {
    std::vector<engine::SpritePtr> sprites;
    for (const char* name : {"check", "close", "music", "sound", "heart"}) sprites.push_back(scenes::Icon(name));
    std::set<engine::SpritePtr> shown;
    // If the four are equally likely, the chance that 100 draws miss one of them is far below one
    // in a billion.
    for (int i = 0; i < 100; ++i) {
        auto& background = Spawn<RandomBg>();
        background.FadeBackgroundImage = Spawn<engine::Image>();
        background.RandomImage = sprites;
        // The fields are filled before this, because the component picks its sprite once the
        // frames run.
        RunFrames();
        shown.insert(background.FadeBackgroundImage->GetSprite());
    }
    EXPECT_EQ(shown, std::set(sprites.begin(), sprites.begin() + 4));
}

TEST_F(Widgets, GrowingStartsFromNothingAndEndsWhereItWasAsked) {
    engine::Transform& target = engine::GameObject::Create("grown").GetTransform();
    target.SetSizeDelta({40, 20});
    Tween::DoScaleUp(target, Vector3(1), 0.1F, engine::Ease::OutBack);
    Tween::DoRectHeightUp(target);
    // Checked before a frame has run: the tweens set their starting values at once, so the object
    // does not flash at full size.
    EXPECT_EQ(target.LocalScale(), Vector3(0));
    EXPECT_EQ(target.Size(), Vector2(40, 0));
    RunFrames(4);
    // OutBack overshoots its goal before settling, so shortly before the 0.1 seconds are over the
    // scale is above 1.
    EXPECT_GT(target.LocalScale().x, 1);
    RunSeconds(0.5);
    EXPECT_EQ(target.LocalScale(), Vector3(1));
    EXPECT_EQ(target.Size(), Vector2(40, 20));
}

// A copy springs up on its own: waking, it stops nothing of the original's.
TEST_F(Widgets, ACopyOfAnObjectPoppingInLetsTheOriginalGrowToFullSize) {
    auto& original = Spawn<PopIn>(0.5F, 0.2F);
    // Copied before a frame has run, while the original is still due to grow.
    const engine::Transform& copy = engine::Instantiate(original.Object()).GetTransform();
    RunSeconds(0.5);
    EXPECT_EQ(original.GetTransform().LocalScale(), Vector3(1));
    EXPECT_EQ(copy.LocalScale(), Vector3(1));
}

TEST_F(Widgets, QuickClicksNeverMakeAButtonDrift) {
    auto& button = engine::GameObject::Create("button");
    button.GetTransform().SetLocalScale(Vector3(2));
    auto& bounce = button.AddComponent<ButtonTween>();
    for (int click = 0; click < 3; ++click) {
        bounce.OnPointerClick({});
        RunFrames(5);
        // Nine tenths of the resting scale of 2. Were the second click to start from the shrunken
        // 1.8, it would reach 1.62, and each further click would make the button smaller.
        EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.8, 0.01);
    }
    RunSeconds(0.3);
    EXPECT_EQ(button.GetTransform().LocalScale(), Vector3(2));
}

TEST_F(Widgets, SelfHidingObjectsWaitTheirTimeAndOneKindForATouchAfterIt) {
    const auto& automatic = Spawn<AcitveSelfAuto>().Object();
    const auto& custom = Spawn<AcitveSelfCustom>().Object();
    // Both objects still wait at this time, so the first tap hides neither. A second later one has
    // gone by itself, and the other goes only with the second tap.
    RunSeconds(4.2);
    player.Tap(Vector2(10, 10));
    EXPECT_TRUE(automatic.ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(automatic.ActiveSelf());
    EXPECT_TRUE(custom.ActiveSelf());
    player.Tap(Vector2(10, 10));
    EXPECT_FALSE(custom.ActiveSelf());
}

TEST_F(Widgets, ALabelShrinksToFitAndTheTextCheckNoticesWhenItCannot) {
    auto& label = scenes::AddLabel(scenes::AddCanvas("canvas"), "label", scenes::Centered({300, 80}), "Pengaturan", 80);
    EXPECT_TRUE(TextFaults().empty());
    // The text does not fit at size 80, and a smaller rendered size shows that the label gave way
    // without a fault.
    EXPECT_LT(label.RenderedFontSize(), 80);
    // The first text is too long at any allowed size. The second is a private-use character, which
    // tests the check for letters that cannot be drawn.
    for (const char* faulty : {"Far more words than even the smallest letters have room for", "\U0010FFFD"}) {
        label.SetText(faulty);
        EXPECT_EQ(TextFaults().size(), 1) << faulty;
    }
}

TEST_F(Widgets, TheSafeZoneIsWhatTheNotchLeaves) {
    EXPECT_EQ(InSafeZonePanel::GetTopOffsetY(), 60);
    EXPECT_EQ(InSafeZonePanel::GetBottomOffsetY(), 0);
}

TEST_F(Widgets, HidingAPressedObjectEndsItsHover) {
    const auto& manager = Spawn<HoverUIMgr>();
    auto& panel = scenes::AddPanel(scenes::AddCanvas("canvas"), "panel", scenes::Fill()).Object();
    panel.AddComponent<HoverUI>();
    player.Press("panel");
    EXPECT_TRUE(manager.hovered);
    // Nothing else ends the hover here, so the manager must let go when the object is switched
    // off.
    panel.SetActive(false);
    EXPECT_FALSE(manager.hovered);
}

TEST_F(Widgets, AWaveGrowsEvenlyAndStartsAgain) {
    auto& wave = Spawn<Orbenit::WaveEffect>();
    wave.waveSprite = Spawn<engine::SpriteRenderer>();
    wave.waveSprite->SetSize({100, 20});
    wave.endDistance = 20;
    wave.animateTime = 1;
    // One full wave of a second and half of the next: a wave that did not start again would be at
    // its end by now. The width stays at 100, as only the height grows.
    RunSeconds(1.5);
    EXPECT_EQ(wave.waveSprite->Size().x, 100);
    EXPECT_NEAR(wave.waveSprite->Size().y, 70, 2);
}

}  // namespace
