#pragma once

#include <string>

#include "engine/tween/animation_curve.h"

namespace Varnolt::Util {

// A named curve from the progress, 0 to 1, to the factor between two poses.
struct KeyedCurve {
    std::string Key;
    engine::AnimationCurvePtr Curve;
};

}  // namespace Varnolt::Util
