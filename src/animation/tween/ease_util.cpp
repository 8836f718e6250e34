/*
 * Looks up easing functions by EaseType, joins two of them into one curve, and samples the result
 * into the keys of an AnimationCurve. Each ToAnimationCurve overload ends in AnimationCurveJob,
 * which takes the ease as a plain function of time.
 */
#include "animation/tween/ease_util.h"

#include <array>
#include <functional>

namespace Varnolt::Util::EaseUtil {
namespace {

using engine::AnimationCurve;
using engine::WeightedMode;

// Indexed by the value of EaseType, so the order here must match the enum. A swapped pair would
// still compile and would pick the wrong ease.
constexpr std::array Functions{Linear,  SineIn,   SineOut, QuadIn,    QuadOut,    CubicIn,  CubicOut,
                               QuartIn, QuartOut, QuintIn, QuintOut,  ExpoIn,     ExpoOut,  CircIn,
                               CircOut, BackIn,   BackOut, ElasticIn, ElasticOut, BounceIn, BounceOut};

auto FunctionOf(EaseType type) {
    return Functions.at(static_cast<std::size_t>(type));
}

void AnimationCurveJob(AnimationCurve* curve, const std::function<float(float)>& easeFunc, std::uint16_t keyCount,
                       WeightedMode weightedMode) {
    if (!curve) return;
    // A count of 0 or 1 is raised to 2, which gives keys at 0 and 1.
    const int count = std::max<int>(keyCount, 2);
    std::vector<engine::Keyframe> keys(count);
    for (int i = 0; i < count; ++i) {
        // Four keys lie at 0, 0.25, 0.5 and 1, so the final gap is twice as wide as the others.
        const float time = i == count - 1 ? 1 : static_cast<float>(i * (1.0 / count));
        keys[i] = {.time = time, .value = easeFunc(time), .weightedMode = weightedMode};
    }
    // The keys are set only once all are computed, so an ease that throws leaves the curve as it
    // was.
    curve->SetKeys(std::move(keys));
}

}  // namespace

// Four pieces of the same parabola, each shifted to its own middle and lowest value. At 0.5 the
// second gives 7.5625 * 0.045455² + 0.75, about 0.7656.
float BounceOut(float t) {
    const auto arc = [t](float middle, float lowest) { return 7.5625F * (t - middle) * (t - middle) + lowest; };
    if (t < 0.363636F) return arc(0, 0);
    if (t < 0.727273F) return arc(0.545455F, 0.75F);
    if (t < 0.909091F) return arc(0.818182F, 0.9375F);
    return arc(0.954545F, 0.984375F);
}

float Interpolate(EaseType type, float t) {
    return FunctionOf(type)(t);
}

float Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    const auto part = [t](EaseType type, float from, float share) {
        const auto ease = FunctionOf(type);
        // Each ease is squeezed into its share of both time and value. With QuadIn, QuadOut and
        // `p` 0.5, 0.25 gives 0.5 * 0.25 = 0.125, and 0.75 gives 0.5 + 0.5 * 0.75 = 0.875. A share
        // of 0, as at `p` 1 and `t` 1, would divide by 0.
        return share == 0 ? from : from + share * ease((t - from) / share);
    };
    return t < p ? part(typeA, 0, p) : part(typeB, p, 1 - p);
}

void ToAnimationCurve(AnimationCurve* curve, EaseType type, std::uint16_t keyCount, WeightedMode weightedMode) {
    AnimationCurveJob(curve, FunctionOf(type), keyCount, weightedMode);
}

void ToAnimationCurve(AnimationCurve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount,
                      WeightedMode weightedMode) {
    ToAnimationCurve(curve, typeA, typeB, 0.5F, keyCount, weightedMode);
}

void ToAnimationCurve(AnimationCurve* curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount,
                      WeightedMode weightedMode) {
    const auto blend = [=](float t) { return Interpolate(typeA, typeB, t, p); };
    AnimationCurveJob(curve, blend, keyCount, weightedMode);
}

}  // namespace Varnolt::Util::EaseUtil
