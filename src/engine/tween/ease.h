#pragma once

namespace engine {

// After Linear, each family comes as in, out, in-out.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

// 0 at t = 0 and 1 at t = 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
