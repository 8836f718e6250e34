/*
 * Checks tweens, loops, easing functions and animation curves against values worked out by hand,
 * mostly by stepping the clock in fractions that add up exactly. CheckValueForms hands starters to
 * CheckForm, which runs them with different timings and looks at the targets halfway and again at
 * the end. A tween ends by itself and can report to a callback, while a loop goes on until it is
 * stopped or loses its target. The fixture's counter of finished tweens is shared, so its value
 * has to be read against what the same test has started.
 */
#include "animation/tween/ease_util.h"
#include "animation/tween/tween_util.h"
#include "kit_fixture.h"

using namespace engine;
using namespace Varnolt::Util;
using namespace Varnolt::Util::TweenUtil;

namespace {

class Tweens : public KitTest {
protected:
    // A child of a parent that is moved and turned, so that the world's values and its own differ.
    static Transform& Child() {
        Transform& parent = Node({100, 0, 0});
        parent.SetEulerAngles({0, 90, 0});
        return parent.Object().AddChild("child").GetTransform();
    }

    // Runs one target form with each of the four timings, all two seconds long, and checks it halfway.
    template <class Starter, class... Target>
    void CheckForm(const Starter& start, Vector3 (Transform::*read)() const, Vector3 halfway, const Target&... target) {
        // Tween starters accept a callback for the end and loop starters do not, so this tells the
        // two apart at compile time.
        constexpr bool kEnds = std::invocable<Starter, Transform&, Target..., bool, double, DoneCallback>;
        // Every form fails on the same lines below, so the running number in the trace tells which
        // one it was.
        SCOPED_TRACE(++forms);
        std::vector<std::pair<Transform*, Token>> runs;
        const auto run = [&](auto... timing) {
            // Each timing gets a child of its own, since four runs on one transform would
            // overwrite each other.
            Transform& to = Child();
            if constexpr (kEnds) {
                runs.emplace_back(&to, start(to, target..., false, timing..., [this](int) { ++done; }));
            } else {
                runs.emplace_back(&to, start(to, target..., false, timing...));
            }
        };
        done = 0;
        run(2.0);
        run(TimeType::Unscale, Ramp());
        run(TimeType::Real, 2.0);
        run(TimeType::Scale, 2.0, EaseUtil::Linear);
        Step(0.25, 4);
        for (const auto& [to, token] : runs) EXPECT_THAT((to->*read)(), IsWithin(halfway, 0.01F));
        Step(0.25, 4);
        EXPECT_EQ(done, kEnds ? 4 : 0);
        // A finished tween has nothing left to stop, so its token gives false. A loop gives true,
        // and stopping it here keeps it from running on into the next form.
        for (const auto& [to, token] : runs) EXPECT_EQ(TweenStop(token), !kEnds);
    }

    // Takes the same channel four ways: tween and loop, from the current value and from a given
    // start. The two halfway values differ because the child does not begin at `start`.
    template <class Value>
    void CheckValueForms(const auto& tween, const auto& loop, Vector3 (Transform::*read)() const, Value start,
                         Value end, Vector3 fromCurrent, Vector3 fromStart) {
        CheckForm(tween, read, fromCurrent, end);
        CheckForm(loop, read, fromCurrent, end);
        CheckForm(tween, read, fromStart, start, end);
        CheckForm(loop, read, fromStart, start, end);
    }

    int forms = 0;
};

TEST_F(Tweens, EveryStarterMovesItsOwnChannel) {
    const Vector3 start{2, 0, 0}, end{0, 8, 0};
    // The child's world position is (100, 0, 0) and its local one is zero, so halfway to (0, 8, 0)
    // is (50, 4, 0) here but (0, 4, 0) for the local forms.
    CheckValueForms(TweenPosition, LoopPosition, &Transform::Position, start, end, {50, 4, 0}, {1, 4, 0});
    CheckValueForms(TweenLocalPosition, LoopLocalPosition, &Transform::LocalPosition, start, end, {0, 4, 0}, {1, 4, 0});
    CheckValueForms(TweenScale, LoopScale, &Transform::LocalScale, start, end, {0.5, 4.5, 0.5}, {1, 4, 0});
    const Quaternion a = Euler({0, 10, 0}), b = Euler({0, 50, 0});
    // The parent's turn gives the child a world angle of 90, so halfway to 50 is 70. Its local
    // angle is 0, so the local forms reach 25.
    CheckValueForms(TweenRotation, LoopRotation, &Transform::EulerAngles, a, b, {0, 70, 0}, {0, 30, 0});
    CheckValueForms(TweenLocalRotation, LoopLocalRotation, &Transform::LocalEulerAngles, a, b, {0, 25, 0}, {0, 30, 0});

    const Vector3 ahead{100, 0, 20};
    const Ref<Component> from = Node(ahead).Object().AddComponent<Component>();
    const auto checkAims = [&](const auto& position, const auto& lookAt, const auto& localLookAt) {
        CheckForm(position, &Transform::Position, {100, 0, 10}, from);
        // The target lies straight along +z from the child, which means a world angle of 0.
        // Halfway there from 90 is 45, whether the target is a component or a point.
        CheckForm(lookAt, &Transform::EulerAngles, {0, 45, 0}, from);
        CheckForm(lookAt, &Transform::EulerAngles, {0, 45, 0}, ahead);
        // One down and one forward is a pitch of 45 degrees, so half of it is 22.5. The direction
        // is taken in the parent's space.
        CheckForm(localLookAt, &Transform::LocalEulerAngles, {22.5, 0, 0}, Vector3(0, -1, 1));
    };
    checkAims(TweenPosition, TweenLookAt, TweenLocalLookAt);
    checkAims(LoopPosition, LoopLookAt, LoopLocalLookAt);
}

TEST_F(Tweens, YoyosReturnLoopsRepeatAndEasesOvershoot) {
    Transform &yoyo = Node(), &loop = Node(), &eased = Node();
    TweenPosition(yoyo, {8, 0, 0}, true, 2);
    // After one second this loop is 0.25 into its second pass of 0.75, a third of the way to 8.
    LoopPosition(loop, {8, 0, 0}, false, 0.75);
    // Halfway the ease gives 1.5, which puts the position at 12, beyond the end. At 1 it would
    // give 3, yet the tween has to finish on 8 itself and not on the eased 24.
    TweenPosition(eased, {8, 0, 0}, false, TimeType::Scale, 2, [](float t) { return 3 * t; });
    Step(0.25, 4);
    EXPECT_THAT(yoyo.Position(), IsAt(8, 0, 0));
    EXPECT_THAT(loop.Position(), IsAt(8.0F / 3, 0, 0));
    EXPECT_THAT(eased.Position(), IsAt(12, 0, 0));
    Step(0.25, 5);
    EXPECT_EQ(yoyo.Position(), Vector3());
    EXPECT_EQ(eased.Position(), Vector3(8, 0, 0));
}

TEST_F(Tweens, RotationsGoByEulerDifferenceAndEndExactly) {
    Transform& to = Node();
    TweenLocalRotation(to, Euler({0, 350, 0}), Euler({0, 10, 0}), false, 1);
    Step(0.25, 2);
    // Angles are blended as plain numbers: halfway from 350 to 10 is 180, the long way round. The
    // shortest turn would pass through 0.
    EXPECT_THAT(to.LocalEulerAngles(), IsAt(0, 180, 0));
    Step(0.25, 2);
    EXPECT_EQ(to.LocalRotation(), Euler({0, 10, 0}));
}

TEST_F(Tweens, WithNoDurationATweenIsOverAndALoopHoldsItsStart) {
    Transform &tween = Node(), &loop = Node();
    int key = 0;
    const Token token = TweenPosition(tween, {1, 2, 3}, false, 0, [&key](int given) { key = given; });
    EXPECT_EQ(tween.Position(), Vector3(1, 2, 3));
    // The callback has run inside the call, before the token was returned, and got the same key
    // that the token holds.
    EXPECT_EQ(key, token.Value());
    EXPECT_FALSE(token.IsValid());
    // ExpoIn gives a little more than 0 at 0, which would put x at about 4.005. The exact 4 below
    // shows that the start is used without the ease.
    const Token held = LoopPosition(loop, {4, 0, 0}, {9, 9, 9}, false, TimeType::Scale, 0, EaseUtil::ExpoIn);
    RunFrames(3);
    EXPECT_EQ(loop.Position(), Vector3(4, 0, 0));
    EXPECT_TRUE(held.IsValid());
}

TEST_F(Tweens, OnlyTheScaledClockStopsWithTheGame) {
    Time::SetTimeScale(0);
    for (const TimeType clock : {TimeType::Scale, TimeType::Unscale, TimeType::Real}) {
        Transform& to = Node();
        TweenPosition(to, {4, 0, 0}, false, clock, 1);
        Step(0.25);
        EXPECT_EQ(to.Position().x, clock == TimeType::Scale ? 0 : 1);
    }
}

TEST_F(Tweens, StoppingCallsNothingAndLosingTheTargetCallsBack) {
    Transform &stopped = Node(), &lost = Node();
    const auto count = [this](int) { ++done; };
    const Token token = TweenPosition(stopped, {4, 0, 0}, false, 1, count);
    TweenPosition(lost, {4, 0, 0}, false, 1, count);
    // The loop has no callback, so the single call counted below comes from the tween that lost
    // its target. The stopped tween reports nothing.
    const Token loop = LoopScale(lost, {2, 2, 2}, false, 1);
    Step(0.25);
    EXPECT_TRUE(TweenStop(token));
    EXPECT_FALSE(TweenStop(token));
    DestroyImmediate(lost.Object());
    Step(0.25, 5);
    EXPECT_EQ(stopped.Position().x, 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(loop.IsValid());
}

TEST_F(Tweens, BadArgumentsThrow) {
    using testing::ThrowsMessage;
    Transform& to = Node();
    const Ref<Component> missing;
    EXPECT_THAT([&] { TweenPosition(missing, missing, false, 1); },
                ThrowsMessage<std::exception>("TweenUtil : to is null"));
    EXPECT_THAT([&] { LoopLookAt(to, missing, false, 1); }, ThrowsMessage<std::exception>("TweenUtil : form is null"));
    // Target and curve are both missing here, and the message is about the curve, so the curve is
    // checked before the target.
    EXPECT_THAT([&] { TweenScale(missing, Vector3(), false, TimeType::Scale, AnimationCurvePtr()); },
                ThrowsMessage<std::exception>(testing::HasSubstr("AnimationCurve")));
    EXPECT_THROW(TweenScale(to, Vector3(), false, static_cast<TimeType>(3), 1), std::out_of_range);
    // The throwing calls leave no runner object behind, so the arguments are checked before a job
    // is added.
    EXPECT_FALSE(GameObject::Find("UpdateService"));
}

TEST(Eases, EachTypeHasItsOwnShape) {
    // At 0.25, in the order of EaseType.
    const std::array expected{0.25,     0.076120,  0.382683, 0.0625,    0.4375,   0.015625, 0.578125,
                              0.003906, 0.683594,  0.000977, 0.762695,  0.005524, 0.823223, 0.031754,
                              0.661438, -0.064137, 0.817410, -0.005524, 0.911612, 0.027344, 0.472656};
    // The index is the enum value, so reordering EaseType breaks this table. QuadIn, for example,
    // is 0.25 squared, 0.0625, and QuadOut is 1 - 0.75 squared, 0.4375.
    for (int type = 0; type < std::ssize(expected); ++type)
        EXPECT_NEAR(EaseUtil::Interpolate(static_cast<EaseType>(type), 0.25F), expected[type], 2e-6) << type;
    EXPECT_THROW(EaseUtil::Interpolate(static_cast<EaseType>(21), 0.0F), std::out_of_range);
    // These two ends are slightly off 0 and 1. They are compared exactly, so rounding them to
    // clean values would fail here.
    EXPECT_EQ(EaseUtil::ExpoIn(0), 0.0009765625F);
    EXPECT_EQ(EaseUtil::BounceOut(1), 1.0000002F);
}

TEST(Eases, BlendsSplitAndBake) {
    using enum EaseType;
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(QuadIn, QuadOut, 0.25F), 0.125F);
    // The split is at 0.2, so 0.6 is halfway through the second part. QuadOut gives 0.75 there,
    // and 0.2 + 0.8 * 0.75 is 0.8.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(QuadIn, QuadOut, 0.6F, 0.2F), 0.8F);
    EXPECT_EQ(EaseUtil::Interpolate(QuadIn, QuadOut, 1, 1), 1) << "a second part of no length";

    AnimationCurve curve;
    EaseUtil::ToAnimationCurve(&curve, QuadIn, 4, WeightedMode::Both);
    const auto key = [](float time) {
        return testing::AllOf(testing::Field(&Keyframe::time, time), testing::Field(&Keyframe::value, time * time),
                              testing::Field(&Keyframe::weightedMode, WeightedMode::Both));
    };
    EXPECT_THAT(curve.Keys(), testing::ElementsAre(key(0), key(0.25), key(0.5), key(1)));
    // The bad type must throw before the curve is touched, which is why the four earlier keys are
    // still counted below.
    EXPECT_THROW(EaseUtil::ToAnimationCurve(&curve, Linear, static_cast<EaseType>(99), 8, {}), std::out_of_range);
    EXPECT_EQ(curve.Keys().size(), 4);
    // A count of 0 still gives two keys.
    EaseUtil::ToAnimationCurve(&curve, Linear, QuadIn, 0.3F, 0, {});
    EXPECT_EQ(curve.Keys().size(), 2);
    EaseUtil::ToAnimationCurve(nullptr, Linear, 4, {});
}

TEST(Curves, FollowTangentsAndWeightsAndHoldTheirEnds) {
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut().Evaluate(0.25F), 0.15625F);
    // The keys are given out of order, so the curve has to sort them by time. The peak at 2 has a
    // different slope on each side: 2 coming in and -1 going out.
    const AnimationCurve peak({{4, 2, -1, -1}, {0, 0, 2, 2}, {2, 4, 2, -1}});
    // Times outside the keys take the value of the nearest end, and NaN takes that of the first
    // key.
    for (const auto& [time, value] : {std::pair(-1.0F, 0.0F), {0.5F, 1}, {2, 4}, {3, 3}, {9, 2}, {NAN, 0}})
        EXPECT_FLOAT_EQ(peak.Evaluate(time), value) << time;

    Keyframe heavy{.outWeight = 1};
    // The weight is ignored until the mode turns it on, so this is the plain cubic: 3 * 0.5625 - 2
    // * 0.421875.
    EXPECT_FLOAT_EQ(AnimationCurve({heavy, {1, 1}}).Evaluate(0.75F), 0.84375F);
    heavy.weightedMode = WeightedMode::Out;
    // With the weight in use the time itself follows a cubic. Its parameter is 0.5 at time 0.75,
    // and the value there is 0.5. It has to be solved for, hence the tolerance.
    EXPECT_NEAR(AnimationCurve({heavy, {1, 1}}).Evaluate(0.75F), 0.5F, 1e-4);
}

}  // namespace
