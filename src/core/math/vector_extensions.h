/*
 * Gives float and integer vectors the same set of small arithmetic helpers, plus Bezier curves.
 * The concepts choose the overload by the type of `x`; what the vector's own operators don't cover
 * goes through PerComponent, which runs a scalar function over the components.
 */
#pragma once

#include <cmath>
#include <concepts>

#include "engine/base/math.h"

// Component by component, for the engine's vectors of any length. Integer divisors must not be 0.
namespace Varnolt::Util::VectorExtensions {

template <class V>
concept FloatVector = std::same_as<decltype(V::x), float>;

template <class V>
concept IntVector = std::same_as<decltype(V::x), int>;

namespace detail {
template <class Mix, class V, class... Others>
V PerComponent(Mix mix, V first, const Others&... others) {
    // `first` is a copy that doubles as the result; each component is read before it is
    // overwritten.
    for (int i = 0; i < V::length(); ++i) first[i] = mix(first[i], others[i]...);
    return first;
}
}  // namespace detail

template <FloatVector V>
V Multiply(V a, V b) {
    return a * b;
}

template <class V>
V Divide(V a, V b) {
    return a / b;
}

// With the sign of `a`.
template <FloatVector V>
V Remainder(V a, V b) {
    // For example, -7.5 and 2 give -1.5.
    return detail::PerComponent([](float x, float y) { return std::fmod(x, y); }, a, b);
}

template <IntVector V>
V Remainder(V a, V b) {
    return a % b;
}

template <IntVector V>
V DivRem(V a, V b, V& result) {
    // `a` and `b` are copies, so `result` may be the caller's own variable for either without
    // spoiling the quotient.
    result = a % b;
    return a / b;
}

// No root is taken, so compare it with a squared limit: (0, 0) and (3, 4) give 25.
template <FloatVector V>
float SqrDistance(V a, V b) {
    float sum = 0;
    for (int i = 0; i < V::length(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

// `factor` is not clamped.
inline engine::Vector3 CalcBezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end, float factor) {
    const float rest = 1 - factor;
    return rest * rest * start + 2 * rest * factor * middle + factor * factor * end;
}

inline engine::Vector3 CalcBezier(engine::Vector3 start, engine::Vector3 middle1, engine::Vector3 middle2,
                                  engine::Vector3 end, float factor) {
    // Blends the curves over the first and the last three points. At 0.5 the points weigh 1/8,
    // 3/8, 3/8 and 1/8.
    return (1 - factor) * CalcBezier(start, middle1, middle2, factor) +
           factor * CalcBezier(middle1, middle2, end, factor);
}

// The lower bound is tested first.
template <FloatVector V>
V Clamp(const V& value, const V& min, const V& max) {
    // If the bounds are crossed, as with low 10 and high 0, 5 gives 10 but 20 gives 0.
    const auto clamp = [](float x, float low, float high) { return x < low ? low : std::min(x, high); };
    return detail::PerComponent(clamp, value, min, max);
}

// Not-a-number gives 0.
template <FloatVector V>
V Clamp01(const V& value) {
    return detail::PerComponent([](float x) { return x > 0 ? std::min(x, 1.0F) : 0; }, value);
}

using engine::Lerp;

}  // namespace Varnolt::Util::VectorExtensions
