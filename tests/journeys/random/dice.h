#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/base/math.h"

// The player's own chance, apart from the game's. The standard distributions differ between libraries, so none is used.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator(seed) {}

    // From 0 up to but not including `count`.
    int Below(std::size_t count) { return static_cast<int>(generator() % count); }
    bool OneIn(int count) { return Below(count) == 0; }

    float Between(float low, float high) {
        constexpr int kSteps = 1 << 20;
        return std::lerp(low, high, static_cast<float>(Below(kSteps)) / kSteps);
    }

    engine::Vector2 In(const engine::Rect& area) {
        return {Between(area.x, area.Max().x), Between(area.y, area.Max().y)};
    }

    // No further than `reach` along either axis.
    engine::Vector2 Offset(float reach) { return {Between(-reach, reach), Between(-reach, reach)}; }

    template <class Choices>
    const auto& Of(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

private:
    std::mt19937_64 generator;
};
