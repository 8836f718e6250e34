#pragma once

#include <memory>
#include <vector>

namespace engine {

// Which of a key's two weights count.
enum class WeightedMode { None, In, Out, Both };

struct Keyframe {
    static constexpr float kEvenWeight = 1.0F / 3;

    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
    // How far toward the neighbouring key a tangent reaches, in 0..1.
    float inWeight = kEvenWeight, outWeight = kEvenWeight;
    WeightedMode weightedMode = WeightedMode::None;
};

// A cubic through keys. It holds the first and the last value beyond its ends, and without keys it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    // Both run from (0, 0) to (1, 1).
    static AnimationCurve Linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }
    static AnimationCurve EaseInOut() { return AnimationCurve({{0, 0}, {1, 1}}); }

    // In order of time.
    const std::vector<Keyframe>& Keys() const { return keys; }
    void SetKeys(std::vector<Keyframe> value);
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys;
};

using AnimationCurvePtr = std::shared_ptr<AnimationCurve>;

}  // namespace engine
