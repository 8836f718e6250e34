/*
 * Pairs sets of pose channels with coroutines that blend them, and declares two more that bend a
 * path and shake. StartChange walks the table, tests the entries with Holds and calls the first
 * match, which copies the begin pose and returns a coroutine for its own channels.
 */
#pragma once

#include <array>

#include "animation/keyed/simple_transformer2.h"

// The routines that SimpleTransformer2 starts.
namespace Varnolt::Util::SimpleTF::detail {

using EOption = SimpleTransformer2::EOption;
using Target = SimpleTransformer2::Target;

// True when the first has all the bits of the second: 5 holds 4, since 5 | 4 is still 5, but not
// 2, since 5 | 2 is 7.
constexpr bool Holds(EOption option, EOption bits) {
    return (option | bits) == option;
}

// A copy by value, which does not change when the transform it came from moves.
struct Pose {
    static Pose Of(const engine::Transform& transform);
    void ApplyTo(engine::Transform& target, EOption channels) const;

    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
};

struct ChangeRoutine {
    engine::Routine operator()(Target target, float duration, Target begin, Target end, engine::AnimationCurvePtr curve,
                               engine::Action doneCallback, bool isClamped) const;

    EOption channels;
};

// These cover each combination of the three bits. In the table the larger sets must come first:
// with Position at the front, an option of 7 would change the position alone.
inline constexpr ChangeRoutine Co_ChangeAll{EOption::Position | EOption::Rotation | EOption::Scale};
inline constexpr ChangeRoutine Co_ChangePositionAndRotation{EOption::Position | EOption::Rotation};
inline constexpr ChangeRoutine Co_ChangePositionAndScale{EOption::Position | EOption::Scale};
inline constexpr ChangeRoutine Co_ChangeRotationAndScale{EOption::Rotation | EOption::Scale};
inline constexpr ChangeRoutine Co_ChangePosition{EOption::Position};
inline constexpr ChangeRoutine Co_ChangeRotation{EOption::Rotation};
inline constexpr ChangeRoutine Co_ChangeScale{EOption::Scale};

// An option takes the first whose channels it holds.
inline constexpr std::array kChangeRoutines{Co_ChangeAll,
                                            Co_ChangePositionAndRotation,
                                            Co_ChangePositionAndScale,
                                            Co_ChangeRotationAndScale,
                                            Co_ChangePosition,
                                            Co_ChangeRotation,
                                            Co_ChangeScale};

// The markers are read before the first wait and not needed after it; the target is needed to the
// end.
engine::Routine Co_ChangePositionBezier(Target target, float duration, SimpleTransformer2::EUpdateOption updateOption,
                                        Target begin, engine::Vector3 beginRange, Target middle,
                                        engine::Vector3 middleRange, Target end, engine::Vector3 endRange,
                                        engine::AnimationCurvePtr curve, engine::Action doneCallback);

// The count must not be zero, as the duration is divided by it.
engine::Routine Co_Shake(Target target, float duration, int shakingCount, float maxRange, float rangeRatio,
                         bool toSmall);

}  // namespace Varnolt::Util::SimpleTF::detail
