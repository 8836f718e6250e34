/*
 * Eases progress with one table of ease-in functions, whose order must follow the families of
 * Ease, and mirrors them for the out and in-out forms.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace engine {
namespace {

float InBounce(float t) {
    // Four parabolas, each a quarter as high as the one after it.
    constexpr struct {
        float end, middle, top;
    } kArcs[] = {{1, 0, 0}, {2, 1.5F, 0.75F}, {2.5F, 2.25F, 0.9375F}, {3, 2.625F, 0.984375F}};
    // At t = 0, x is 2.75, which falls in the last arc: 0.125 squared plus 0.984375 is 1, so the
    // result is 0.
    const float x = (1 - t) * 2.75F;
    for (const auto& arc : kArcs) {
        if (x < arc.end) return 1 - ((x - arc.middle) * (x - arc.middle) + arc.top);
    }
    return 0;
}

constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * 2 * kPi / 3); },
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutCubic is 8, so the index is 7: 7 / 3 picks row 2, the cube, and 7 % 3 = 1 mirrors it.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kEaseIn[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
