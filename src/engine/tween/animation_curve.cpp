/*
 * Finds a curve's value at a time by blending the two keys around it as a cubic Bezier, whose
 * tangents and weights place the inner control points. SetKeys sorts the keys, and the binary
 * search in Evaluate relies on that order.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>

namespace engine {
namespace {

float Bezier(float a, float b, float c, float d, float u) {
    const float rest = 1 - u;
    return rest * rest * (rest * a + 3 * u * b) + u * u * (3 * rest * c + u * d);
}

float Weight(const Keyframe& key, WeightedMode side) {
    if (key.weightedMode != side && key.weightedMode != WeightedMode::Both) return Keyframe::kEvenWeight;
    return std::clamp(side == WeightedMode::In ? key.inWeight : key.outWeight, 0.0F, 1.0F);
}

// Uneven weights bend time too, so the parameter at which a fraction of the span has passed must be searched for.
float ParameterAt(float fraction, float outWeight, float inWeight) {
    // At a third each, the time control points lie at 1/3 and 2/3, which makes time equal to the
    // parameter.
    if (outWeight == Keyframe::kEvenWeight && inWeight == Keyframe::kEvenWeight) return fraction;
    constexpr int kHalvings = 24;
    float low = 0, high = 1;
    // Weights within 0..1 keep the time curve from running backward, so halving closes in on the
    // one crossing.
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) <= fraction ? low : high) = middle;
    }
    return low;
}

}  // namespace

void AnimationCurve::SetKeys(std::vector<Keyframe> value) {
    keys = std::move(value);
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also gets the first value.
    if (!(time > keys.front().time)) return keys.front().value;
    // The next key is strictly later, so the span is above zero even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.end()) return keys.back().value;

    const Keyframe &from = *std::prev(next), &to = *next;
    const float span = to.time - from.time;
    const float outWeight = Weight(from, WeightedMode::Out), inWeight = Weight(to, WeightedMode::In);
    return Bezier(from.value, from.value + from.outTangent * span * outWeight,
                  to.value - to.inTangent * span * inWeight, to.value,
                  ParameterAt((time - from.time) / span, outWeight, inWeight));
}

}  // namespace engine
