#pragma once

#include "engine/base/math.h"

namespace engine {

// Turns the z axis along `forward`, keeping the y axis as near to the world's up as it can. No direction gives no turn.
Quaternion LookRotation(Vector3 forward);

// Normalised linear interpolation along the shorter arc. `t` is not clamped.
Quaternion Nlerp(Quaternion from, Quaternion to, float t);

}  // namespace engine
