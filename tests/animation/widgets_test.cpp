/*
 * Checks the small interface components one by one: fitters and scalers, rotators and the pulse,
 * the touch button, lookup by path, the mounted view and the generator settings. Most tests build
 * their objects in code, let frames or seconds pass and compare the transform or a counter. Errors
 * are collected in the log and taken out with TakeErrors, so a test that expects some must take
 * them in the order in which they were logged.
 */
#include "animation/views/ui_base.h"
#include "animation/views/ui_component_util.h"
#include "animation/views/ui_generator_settings.h"
#include "animation/views/ui_mono.h"
#include "animation/widgets/fast_button.h"
#include "animation/widgets/idle_motion.h"
#include "animation/widgets/rect_fitters.h"
#include "engine/assets/resources.h"
#include "kit_fixture.h"

using namespace engine;
using namespace Varnolt::UI;
using namespace Varnolt::UIv2;
using testing::ElementsAre;

namespace {

class Widgets : public KitTest {
protected:
    // The expected anchors are shares of the screen: 124.2 is a tenth of the width, 552 a quarter
    // of the height and 276 an eighth of it.
    void Configure(EngineConfig& config) override { config.app.screenInsets = {124.2F, 552, 0, 276}; }
};

TEST_F(Widgets, TheSafeAreaFitterMovesOnlyItsSidesAndOnlyOnAChange) {
    using enum Util::SafeAreaFitter::AreaType;
    // Without an argument the fitter handles the top and bottom only, so the left inset leaves the
    // x anchors at 0 and 1.
    const Transform& upright = root->AddChild("a").AddComponent<Util::SafeAreaFitter>().GetTransform();
    Transform& corner = root->AddChild("b").AddComponent<Util::SafeAreaFitter>(Left | Top).GetTransform();
    EXPECT_THAT(upright.AnchorMin(), IsAt(0, 0.25F));
    EXPECT_THAT(upright.AnchorMax(), IsAt(1, 0.875F));
    EXPECT_THAT(corner.AnchorMin(), IsAt(0.1F, 0));
    // The anchor is overwritten by hand and stays so after a frame, because the fitter acts only
    // when the safe area changes.
    corner.SetAnchorMin({});
    RunFrames();
    EXPECT_EQ(corner.AnchorMin(), Vector2());
}

TEST_F(Widgets, TheMatchScalerGoesByTheLargerOverhang) {
    using enum UISimpleRectMatchScaler::EMatchMode;
    // The factor is the parent's side of 100 divided by the child's. Expand takes the smaller of
    // the two: for 200 by 400 they are 0.5 and 0.25. A width of 0 gives no usable factor, so the
    // scale stays 1.
    const std::tuple<UISimpleRectMatchScaler::EMatchMode, Vector2, float> cases[] = {{Width, {200, 50}, 0.5F},
                                                                                     {Height, {200, 50}, 2},
                                                                                     {Expand, {200, 50}, 0.5F},
                                                                                     {Expand, {200, 400}, 0.25F},
                                                                                     {Width, {0, 50}, 1}};
    for (const auto& [mode, size, factor] : cases) {
        GameObject& object = Box(Box(*root, {0, 0, 100, 100}), {0, 0, size.x, size.y});
        object.AddComponent<UISimpleRectMatchScaler>()._matchMode = mode;
        RunFrames();
        EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(factor));
    }
    Spawn<UISimpleRectMatchScaler>();
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("name: box"),
                                          "[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: object"));
}

TEST_F(Widgets, RotatorsTurnAndThePulseRepeats) {
    auto& flat = Spawn<UISimpleRotation>();
    flat.SetRotationSpeed(-40);
    auto& solid = Spawn<Varnolt::Util::SimpleRotation>();
    solid.GetTransform().SetLocalEulerAngles({0, 5, 0});
    solid._y = true;
    // Only the y axis is switched on, so the x speed must have no effect: 1.5 seconds at 40 turn y
    // from 5 to 65 and leave x at 0.
    solid._speedX = solid._speedY = 40;
    auto& pulse = Spawn<UISimpleScaler>();
    pulse.GetTransform().SetLocalScale({2, 1, 1});
    pulse._scaleCurve = AnimationCurve::Linear();
    pulse.SetMinScale(1);
    pulse.SetMaxScale(3);
    Step(0.25);
    // The range is fixed once the pulse has started, so this 9 is not used. The result is 1.5
    // times the object's own scale of (2, 1, 1), and 1.5 is a quarter of the way from 1 to 3.
    pulse.SetMaxScale(9);
    Step(0.25, 5);
    EXPECT_THAT(flat.GetTransform().LocalEulerAngles(), IsAt(0, 0, 300));
    EXPECT_THAT(solid.GetTransform().LocalEulerAngles(), IsAt(0, 65, 0));
    EXPECT_THAT(pulse.GetTransform().LocalScale(), IsAt(3, 1.5F, 1.5F));
}

TEST_F(Widgets, AFastButtonFiresOnTouchWithARestBetween) {
    auto& button = Panel(*root, {0, 0, 100, 100}).AddComponent<FastButton>();
    button.onClick.Add(button, CountDone());
    Time::SetTimeScale(0);
    // The first touch comes too early even though nothing has fired yet. The third is refused 0.3
    // seconds after a hit, and the fourth fires 0.6 after that hit, so a refused touch does not
    // start the rest anew. The game's clock stands still meanwhile, so the rest is not measured by
    // it.
    for (const auto& [pause, fired] : {std::pair(0.1, 0), {0.6, 1}, {0.3, 1}, {0.3, 2}}) {
        RunSeconds(pause);
        Press({50, 50});
        // Checked before the release, since the press alone has to fire.
        EXPECT_EQ(done, fired);
        Release();
    }
    button.SetInteractable(false);
    RunSeconds(1);
    Tap({50, 50});
    EXPECT_EQ(done, 2);
}

TEST_F(Widgets, ComponentsAreFoundByPath) {
    using UIComponentUtil::FindComponent;
    const GameObject& face = Panel(root->AddChild("row"), {}, "face");
    EXPECT_EQ(FindComponent<Image>(root, "row/face"), face.GetComponent<Image>());
    EXPECT_EQ(FindComponent<Transform>(root->AddComponent<UIMono>(), "row/face"), &face.GetTransform());
    // The object exists but has no such component. That gives null without an error, unlike a path
    // that leads nowhere.
    EXPECT_FALSE(FindComponent<Button>(root->GetTransform(), "row/face"));
    EXPECT_TRUE(TakeErrors().empty());

    FindComponent<Image>(root, "row/x");
    FindComponent<Image>(Ref<Component>(), "row/x");
    // A null transform logs two errors, one for itself and one for the path. A null component logs
    // only the second.
    FindComponent<Image>(Ref<Transform>(), "row/x");
    const std::string notFound = "[UIv2.UIComponentUtil.FindComponent<Image>] 오브젝트를 찾지 못했습니다. path: row/x";
    EXPECT_THAT(TakeErrors(), ElementsAre(notFound, notFound,
                                          "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.", notFound));
}

TEST_F(Widgets, OneViewIsMountedAtATime) {
    UIBase &a = Spawn<UIBase>(), &b = Spawn<UIBase>();
    EXPECT_TRUE(AssignHelper::MountUI(&a) && AssignHelper::MountUI(&b));
    // The first view is no longer the mounted one, so unmounting it must leave the second in
    // place.
    AssignHelper::UnmountUI(&a);
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(AssignHelper::MountedScript(), &b);
    DestroyImmediate(b.Object());
    EXPECT_EQ(AssignHelper::MountedScript(), nullptr);
}

TEST_F(Widgets, TheGeneratorSettingsAreTriedUntilTheyLoad) {
    ASSERT_TRUE(UIGeneratorSettings::Instance());
    EXPECT_THAT(UIGeneratorSettings::Instance()->TokenDataList(),
                testing::Contains(testing::Field(&TokenData::ClassName, "Button")));

    // Settings that have loaded are kept, so only a restart makes the changed text count.
    Restart();
    Resources::OverrideText("UIv2/UIGeneratorSettings", std::nullopt);
    EXPECT_FALSE(UIGeneratorSettings::Instance());
    EXPECT_THAT(TakeErrors(), ElementsAre("[SkinSettings] ."));
    Resources::OverrideText("UIv2/UIGeneratorSettings", R"({"_ignoreTokenList": ["x"]})");
    // No restart is needed this time: a failed load is not remembered, and the next call tries
    // again.
    EXPECT_THAT(UIGeneratorSettings::Instance()->IgnoreTokenList(), ElementsAre("x"));
}

}  // namespace
