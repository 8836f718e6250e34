/*
 * Moves a target step by step: towards an end marker, along a bent path, or out to random points
 * and back. Each coroutine writes the value for the elapsed time, waits, and then checks that what
 * it still needs exists. The last step passes the duration without being drawn, so the exact end
 * is set after the loop. Nothing is checked before the first wait, so callers must have made sure
 * of the references and the curve.
 */
#include "animation/keyed/transformer_routines.h"

#include "animation/tween/channel.h"
#include "core/math/vector_extensions.h"
#include "engine/base/random.h"
#include "engine/base/time.h"

namespace Varnolt::Util::SimpleTF::detail {
namespace {

using engine::Random;
using engine::Routine;
using engine::Time;
using engine::Vector3;

constexpr engine::FixedStep WFFU;
constexpr Vector3 (*LerpBezier)(Vector3 start, Vector3 middle, Vector3 end, float delta) = VectorExtensions::CalcBezier;

// The offset runs along the world axes whatever the marker's rotation: a range of 2 on x gives up
// to 1 to either side.
Vector3 PointNear(const engine::Transform& marker, Vector3 range) {
    Vector3 point = marker.Position();
    for (int axis = 0; axis < 3; ++axis) point[axis] += Random::Range(-range[axis] / 2, range[axis] / 2);
    return point;
}

float CalcShakeToLargeRange(float range, float ratio, int count) {
    return range * std::pow(ratio, static_cast<float>(std::max(count, 0)));
}

// A unit vector without height; 90 degrees gives 0, 0, -1.
Vector3 LevelDirection() {
    const float angle = Random::Range(0.0F, 360.0F) * engine::kDeg2Rad;
    return {std::cos(angle), 0, -std::sin(angle)};
}

Routine Co_Change(EOption channels, Target target, float duration, Pose from, Target end,
                  engine::AnimationCurvePtr curve, engine::Action doneCallback, bool isClamped) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        // Unclamped, a curve value of 1.2 goes to the blend as it is; clamped, it becomes 1.
        const float factor = curve->Evaluate(elapsed / duration), t = isClamped ? engine::Clamp01(factor) : factor;
        const Pose to = Pose::Of(*end);
        const Pose now{Blend(from.position, to.position, t), Blend(from.rotation, to.rotation, t),
                       Blend(from.scale, to.scale, t)};
        now.ApplyTo(*target, channels);
        co_yield engine::NextFrame{};
        if (!target || !end) co_return;
    }
    Pose::Of(*end).ApplyTo(*target, channels);
    if (doneCallback) doneCallback();
}

}  // namespace

Pose Pose::Of(const engine::Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

// Writes in the spaces that Of reads, world for position and rotation but local for scale, so the
// two must change together.
void Pose::ApplyTo(engine::Transform& target, EOption channels) const {
    if (Holds(channels, EOption::Position)) target.SetPosition(position);
    if (Holds(channels, EOption::Rotation)) target.SetRotation(rotation);
    if (Holds(channels, EOption::Scale)) target.SetLocalScale(scale);
}

// Not a coroutine itself: the begin pose is copied at the call, so it stays fixed even when begin
// is the target, which then moves.
Routine ChangeRoutine::operator()(Target target, float duration, Target begin, Target end,
                                  engine::AnimationCurvePtr curve, engine::Action doneCallback, bool isClamped) const {
    return Co_Change(channels, std::move(target), duration, Pose::Of(*begin), std::move(end), std::move(curve),
                     std::move(doneCallback), isClamped);
}

Routine Co_ChangePositionBezier(Target target, float duration, SimpleTransformer2::EUpdateOption updateOption,
                                Target begin, Vector3 beginRange, Target middle, Vector3 middleRange, Target end,
                                Vector3 endRange, engine::AnimationCurvePtr curve, engine::Action doneCallback) {
    // The points are drawn once, since drawing them at each step would make the path jump about.
    const Vector3 startPoint = PointNear(*begin, beginRange);
    const Vector3 middlePoint = PointNear(*middle, middleRange);
    const Vector3 endPoint = PointNear(*end, endRange);
    // Inside a fixed step, the delta is the step's length.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        target->SetPosition(LerpBezier(startPoint, middlePoint, endPoint, curve->Evaluate(elapsed / duration)));
        if (updateOption == SimpleTransformer2::EUpdateOption::PerPhysicsStep) {
            co_yield WFFU;
        } else {
            co_yield engine::NextFrame{};
        }
        if (!target) co_return;
    }
    target->SetPosition(endPoint);
    if (doneCallback) doneCallback();
}

Routine Co_Shake(Target target, float duration, int shakingCount, float maxRange, float rangeRatio, bool toSmall) {
    // The way home is one leg more: 1 s and 4 points give 0.25 s a leg and about 1.25 s in all.
    const float interval = duration / static_cast<float>(shakingCount);
    float range = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    const Vector3 home = target->Position();
    for (int legsLeft = shakingCount; legsLeft >= 0; --legsLeft) {
        const Vector3 start = target->Position(), end = legsLeft > 0 ? home + range * LevelDirection() : home;
        for (float elapsed = 0; elapsed < interval; elapsed += Time::DeltaTime()) {
            target->SetPosition(engine::Lerp(start, end, elapsed / interval));
            co_yield engine::NextFrame{};
            if (!target) co_return;
        }
        // With a range of 8, a ratio of 0.5 and 3 points, a shrinking shake visits rings of 8, 4
        // and 2, and a growing one starts at 8 * 0.125 and visits 1, 2 and 4. A ratio of zero is
        // multiplied in both cases, as it cannot be divided by.
        range = toSmall || rangeRatio == 0 ? range * rangeRatio : range / rangeRatio;
    }
    target->SetPosition(home);
}

}  // namespace Varnolt::Util::SimpleTF::detail
