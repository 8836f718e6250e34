/*
 * Checks the helpers for transforms, images, masks, canvas groups and mouse input on real engine
 * objects. Expected values are plain geometry: a 1242 by 2208 canvas, a 100 by 50 picture and an 8
 * by 4 mask. The mouse test is the only one that depends on time, since its tracker compares the
 * input of successive frames and has to be updated after each of them.
 */
#include "core/routines/behaviour_extensions.h"
#include "core/ui/simple_mouse_input.h"
#include "core/ui/transform_extensions.h"
#include "core/ui/ui_behaviour_extensions.h"
#include "engine/base/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace {

using namespace Varnolt::Util;
using namespace TransformExtensions;
using namespace UIBehaviourExtensions;
using engine::Sides;
using engine::Vector2;
using engine::Vector3;
using UiHelpers = EngineTest;

engine::TexturePtr Picture100x50() {
    return std::make_shared<engine::Texture>(engine::Bitmap(100, 50));
}

TEST_F(UiHelpers, LookingTurnsOnlyAboutTheVerticalAxis) {
    engine::Transform& tf = engine::GameObject::Create("doll").GetTransform();
    // The height difference is ignored: what is left of the offset is (0, -1) in x and z, straight
    // behind, hence 180.
    EXPECT_NEAR(LookAngle_OnlyYAxis(tf, {0, -3, -1}), 180, 1e-3);
    // A target directly overhead leaves no horizontal direction, and the angle is then 0.
    EXPECT_EQ(LookAngle_OnlyYAxis(tf, {0, 4, 0}), 0);
    // The tilt is there to be discarded: after the turn the forward axis is level and the up axis
    // vertical again.
    tf.SetEulerAngles({20, 0, 30});
    LookAt_OnlyYAxis(tf, {1, 5, 0});
    EXPECT_LT(engine::Length(tf.Rotation() * Vector3(0, 0, 1) - Vector3(1, 0, 0)), 1e-5);
    EXPECT_LT(engine::Length(tf.Up() - Vector3(0, 1, 0)), 1e-5);
}

TEST_F(UiHelpers, PresetsKeepTheSizeDeltaButAFullStretchDoesNot) {
    engine::Transform& rect = engine::Canvas::Create("canvas").Object().AddChild("panel").GetTransform();
    rect.SetSizeDelta({10, 20});
    SetAnchor(rect, AnchorType::RightStretch);
    SetPivot(rect, PivotType::RightMiddle);
    // A stretched axis adds its size delta to the parent's size: 2208 + 20 = 2228, centred, so it
    // starts at -10. Across, the right pivot sits on the edge at 1242, so the 10-wide panel starts
    // at 1232.
    EXPECT_EQ(rect.WorldBounds(), (engine::Rect{1232, -10, 10, 2228}));
    SetFullStretch(rect);
    EXPECT_EQ(rect.WorldBounds(), (engine::Rect{0, 0, 1242, 2208}));
}

TEST_F(UiHelpers, PicturesAreScaledToCoverOrToFit) {
    auto& image = Spawn<engine::Image>(engine::Sprite::Create(Picture100x50()));
    auto& mirrored = Spawn<engine::RawImage>(Picture100x50());
    SetUV(mirrored, UVType::FlipXY);
    EXPECT_EQ(mirrored.UvRect(), (engine::Rect{1, 1, -1, -1}));
    struct Case {
        Vector2 bound, covering, fitting;
    };
    // Covering scales by the larger of the two ratios but not below native size; fitting takes the
    // smaller, held between 0 and 1. For {25, 25} the ratios are 0.25 and 0.5: covering stays at
    // 100x50 and fitting gives 25x12.5. For {200, 200} they are 2 and 4: covering gives 400x200
    // and fitting stays native.
    for (const Case& c : {Case{{300, 0}, {300, 150}, {0, 0}},
                          {{-5, 75}, {150, 75}, {0, 0}},
                          {{25, 25}, {100, 50}, {25, 12.5}},
                          {{200, 200}, {400, 200}, {100, 50}}}) {
        const auto check = [&](auto& picture) {
            // Starts from stretched anchors, so that the sizing call has to collapse them; on
            // stretched anchors the size delta would not be the size itself.
            SetFullStretch(picture.GetTransform());
            SetNativeOrMinSize(picture, c.bound);
            EXPECT_EQ(picture.GetTransform().SizeDelta(), c.covering) << c.bound.x;
            EXPECT_EQ(picture.GetTransform().AnchorMax(), Vector2(0));
            SetNativeOrMaxSize(picture, c.bound);
            EXPECT_EQ(picture.GetTransform().SizeDelta(), c.fitting) << c.bound.x;
        };
        check(image);
        check(mirrored);
    }

    image.GetTransform().SetSizeDelta({7, 7});
    // Only the height follows the picture, so 7x7 becomes 7x50.
    SetPreferredSize(image, false, true);
    image.SetMaterial(std::make_shared<engine::Material>());
    // With true the sprite goes but the material stays. The sizing call after it finds no picture
    // and leaves 7x50 alone.
    ClearAsset(&image, true);
    SetNativeOrMinSize(image, {300, 300});
    EXPECT_EQ(image.GetTransform().SizeDelta(), Vector2(7, 50));
    EXPECT_NE(image.GetMaterial(), nullptr);
}

TEST_F(UiHelpers, AMaskRevealsFromItsOrigin) {
    auto& mask = Spawn<engine::RectMask>();
    mask.GetTransform().SetSizeDelta({8, 4});
    std::string paddings;
    for (int origin = 0; origin <= static_cast<int>(FillOrigin::RightBottom); ++origin) {
        // Half of 8x4 hides 4 units across or 2 units up. An origin on one side hides the opposite
        // one, as in 0040, which keeps the left half; a centred origin splits the amount, as in
        // 2020.
        SetFill(mask, static_cast<FillOrigin>(origin), 0.5F);
        const auto [left, bottom, right, top] = mask.padding;
        paddings += engine::Format("{:.0f}{:.0f}{:.0f}{:.0f} ", left, bottom, right, top);
    }
    EXPECT_EQ(paddings, "0040 0200 4000 0002 2020 0101 2121 0240 0141 0042 2220 2022 4200 4101 4002 ");
    // The origin is clamped from -1 to 0 and the share from 1.5 to 1. A quarter of 8 leaves 2
    // units visible at the left and 6 hidden at the right, while the full height hides nothing.
    SetPadding(mask, {-1, 1}, {0.25, 1.5});
    EXPECT_EQ(mask.padding, (Sides{0, 0, 6, 0}));
}

TEST_F(UiHelpers, AHiddenGroupLetsThePointerThrough) {
    engine::Canvas& canvas = engine::Canvas::Create("canvas");
    engine::GameObject& panel = canvas.Object().AddChild("panel");
    SetFullStretch(panel.AddComponent<engine::Image>().GetTransform());
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    BehaviourExtensions::Hide(group);
    EXPECT_EQ(canvas.Raycast({5, 5}), nullptr);
    // The pointer hits the panel again although the group itself stays non-interactable: the two
    // settings are independent.
    BehaviourExtensions::Show(group, true, false);
    EXPECT_NE(canvas.Raycast({5, 5}), nullptr);
    EXPECT_TRUE(group.alpha == 1 && !group.interactable);
}

TEST_F(UiHelpers, TheMouseTrackerReportsAPressFromDownToUp) {
    std::string story;
    const auto tell = [&](const char* what) {
        return [&story, what](Vector3 at) { story += engine::Format("{}{:.0f} ", what, at.x); };
    };
    SimpleMouseInput mouse;
    mouse.Init(tell("down"), tell("move"), tell("up"));
    // The event must pass through an engine frame before the tracker can read it in Update.
    const auto frame = [&](engine::InputEvent event) {
        app->Feed(std::move(event));
        RunFrames();
        mouse.Update();
    };
    frame(engine::input::PointerButton{{10, 20}, true});
    frame(engine::input::PointerMove{{15, 20}});
    frame(engine::input::PointerButton{{30, 20}, false});
    // The distance runs from the press at 10 to the release at 30; the delta only from the
    // previous frame's 15.
    EXPECT_EQ(mouse.MoveDistance(), Vector3(20, 0, 0));
    EXPECT_EQ(mouse.Delta(), Vector3(15, 0, 0));
    frame(engine::input::PointerButton{{40, 20}, true});
    // Drops the press without an up call, so the move and the release that follow are not
    // reported.
    mouse.ReleaseMouse();
    frame(engine::input::PointerMove{{45, 20}});
    frame(engine::input::PointerButton{{50, 20}, false});
    EXPECT_EQ(story, "down10 move15 up30 down40 ");
}

}  // namespace
