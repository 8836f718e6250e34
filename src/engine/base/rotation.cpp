/*
 * Turns a direction into pitch and yaw, and blends quaternions.
 */
#include "engine/base/rotation.h"

namespace engine {

Quaternion LookRotation(Vector3 forward) {
    const Vector3 unit = Normalized(forward);
    if (unit == Vector3()) return {};
    const float pitch = std::atan2(-unit.y, std::hypot(unit.x, unit.z)), yaw = std::atan2(unit.x, unit.z);
    return Euler(Vector3(pitch, yaw, 0) * kRad2Deg);
}

Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    // q and -q are one rotation; flipping on a negative dot avoids the long way round.
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}  // namespace engine
