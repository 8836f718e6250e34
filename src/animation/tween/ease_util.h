/*
 * Defines the easing functions, which turn a progress from 0 to 1 into a factor that runs from
 * about 0 to about 1. They can be called directly, passed on as plain functions, or chosen through
 * EaseType by Interpolate and ToAnimationCurve. The Back and Elastic ones leave that range on the
 * way.
 */
#pragma once

#include <cstdint>

#include "core/math/math_util.h"
#include "engine/tween/animation_curve.h"

namespace Varnolt::Util {

// clang-format off
enum class EaseType {
    // The values serve as indices into the function table in ease_util.cpp, so a new one needs its
    // entry at the same place there.
    Linear,
    SineIn, SineOut,
    QuadIn, QuadOut,
    CubicIn, CubicOut,
    QuartIn, QuartOut,
    QuintIn, QuintOut,
    ExpoIn, ExpoOut,
    CircIn, CircOut,
    BackIn, BackOut,
    ElasticIn, ElasticOut,
    BounceIn, BounceOut,
};
// clang-format on

// `t` is not clamped. An unknown EaseType throws std::out_of_range.
namespace EaseUtil {

using MathUtil::PI_HALF;
using MathUtil::TAU;

// Declared ahead of the others because BounceIn is built on it.
float BounceOut(float t);

// clang-format off
inline float Linear(float t) { return t; }
inline float SineIn(float t) { return static_cast<float>(1 - std::cos(t * PI_HALF)); }
inline float SineOut(float t) { return static_cast<float>(std::sin(t * PI_HALF)); }
inline float QuadIn(float t) { return t * t; }
// The mirror image of QuadIn, equal to 1 - (1 - t)²: 0.5 gives 0.75 where QuadIn gives 0.25.
inline float QuadOut(float t) { return t * (2 - t); }
inline float CubicIn(float t) { return static_cast<float>(std::pow(t, 3.0)); }
// An odd power keeps the negative sign of t - 1, so 1 is added: 0.5 gives -0.125 + 1 = 0.875.
inline float CubicOut(float t) { return static_cast<float>(std::pow(t - 1, 3.0) + 1); }
inline float QuartIn(float t) { return static_cast<float>(std::pow(t, 4.0)); }
// An even power loses that sign, so it is subtracted from 1 instead: 0.5 gives 1 - 0.0625 =
// 0.9375.
inline float QuartOut(float t) { return static_cast<float>(1 - std::pow(t - 1, 4.0)); }
inline float QuintIn(float t) { return static_cast<float>(std::pow(t, 5.0)); }
inline float QuintOut(float t) { return static_cast<float>(std::pow(t - 1, 5.0) + 1); }
// Does not quite reach 0: at the start it gives 2 to the power -10, about 0.001. ExpoOut likewise
// ends that much below 1.
inline float ExpoIn(float t) { return static_cast<float>(std::pow(2.0, 10 * (t - 1))); }
inline float ExpoOut(float t) { return static_cast<float>(1 - std::pow(2.0, -10 * t)); }
// Past 1 the root is taken of a negative number and the result is NaN. CircOut does the same below
// 0.
inline float CircIn(float t) { return static_cast<float>(1 - std::sqrt(double{1 - t * t})); }
inline float CircOut(float t) { return static_cast<float>(std::sqrt(1 - std::pow(t - 1, 2.0))); }
// Dips below 0 before it rises: 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. BackOut
// mirrors this and passes 1, with about 1.088 at 0.5.
inline float BackIn(float t) { return t * t * (2.70158F * t - 1.70158F); }
inline float BackOut(float t) { return 1 + (t - 1) * (t - 1) * (2.70158F * (t - 1) + 1.70158F); }
// A sine of period 0.3 under a growing power of two. The shift of 0.075 is a quarter period, which
// puts a peak at `t` 1, so the ease ends at 1.
inline float ElasticIn(float t) { return static_cast<float>(-std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - 0.075F) * TAU / 0.3F)); }
inline float ElasticOut(float t) { return static_cast<float>(1 + std::pow(2.0, -10 * t) * std::sin((t - 0.075F) * TAU / 0.3F)); }
inline float BounceIn(float t) { return 1 - BounceOut(1 - t); }
// clang-format on

float Interpolate(EaseType type, float t);
// The first ease up to `p`, and the second from there on.
float Interpolate(EaseType typeA, EaseType typeB, float t, float p = 0.5F);

// These replace the curve's keys by at least two, 1 / keyCount apart but for the last, which lies at 1.
void ToAnimationCurve(engine::AnimationCurve* curve, EaseType type, std::uint16_t keyCount,
                      engine::WeightedMode weightedMode);
// The two eases meet at 0.5. The next overload takes the meeting point as `p`, ahead of keyCount.
void ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, std::uint16_t keyCount,
                      engine::WeightedMode weightedMode);
void ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, float p, std::uint16_t keyCount,
                      engine::WeightedMode weightedMode);

}  // namespace EaseUtil
}  // namespace Varnolt::Util
