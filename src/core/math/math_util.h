#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include "core/math/vector_extensions.h"
#include "engine/base/math.h"

// Divisors and lengths must not be 0. An integer result is cut toward zero.
namespace Varnolt::Util::MathUtil {

inline constexpr double PI_HALF = std::numbers::pi / 2;
inline constexpr double TAU = std::numbers::pi * 2;
inline constexpr double PHI = std::numbers::phi;
inline constexpr double SQRT2 = std::numbers::sqrt2;

template <std::integral T>
constexpr bool IsOdd(T value) {
    return (value & 1) != 0;
}

// The lower bound is tested first, and not-a-number passes through.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : std::min(value, max);
}

constexpr double Clamp01(double value) {
    return Clamp(value, 0, 1);
}

namespace detail {
// The largest integers round to floats beyond their own range.
template <std::integral T>
T Saturated(long double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<long double>(Limits::max())) return Limits::max();
    return std::isnan(value) ? 0 : static_cast<T>(std::max<long double>(value, Limits::min()));
}
}  // namespace detail

// Stops at the ends of the range. For counts read from a file, which may hold anything.
inline int SaturatedSum(int a, int b) {
    return detail::Saturated<int>(static_cast<long double>(a) + b);
}

constexpr double Lerp(double a, double b, double t) {
    return a + (b - a) * Clamp01(t);
}

// Computed in the precision of `t`.
template <std::signed_integral T, std::floating_point Float>
T Lerp(T a, T b, Float t) {
    const auto span = static_cast<Float>(static_cast<long double>(b) - a);
    return detail::Saturated<T>(static_cast<Float>(a) + span * Clamp(t, 0, 1));
}

inline double Repeat(double t, double length) {
    return Clamp(t - std::floor(t / length) * length, 0, length);
}

inline double PingPong(double t, double length) {
    return length - std::abs(Repeat(t, 2 * length) - length);
}

template <std::signed_integral T>
T Repeat(T point, T length, bool isMirror) {
    return detail::Saturated<T>(isMirror ? PingPong(point, length) : Repeat(point, length));
}

// Returns the quotient. The remainder has the sign of `a` for integers, and of `b` for floats.
template <class T>
T DivRem(T a, T b, T& result) {
    T quotient = a / b;
    if constexpr (std::floating_point<T>) quotient = std::floor(quotient);
    result = a - quotient * b;
    return quotient;
}

using VectorExtensions::SqrDistance;

inline engine::Vector3 Calc_Bezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end, float factor) {
    return VectorExtensions::CalcBezier(start, middle, end, factor);
}

// In 0..1. A range of no width is a step: 0 below it, 1 from it on.
inline float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    if (engine::Approximately(a, b)) return factor < a ? 0 : 1;
    return engine::InverseLerp(a, b, factor);
}

// Maps `factor` from a..b onto aValue..bValue, holding the ends.
inline float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return engine::LerpUnclamped(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

}  // namespace Varnolt::Util::MathUtil
