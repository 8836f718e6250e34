/*
 * Pairs a getter and a setter of Transform, so that one tween job type can animate a position, a
 * rotation or a scale without knowing which. The constants are such pairs for world and local
 * space, and Blend mixes two values of either type.
 */
#pragma once

#include "engine/base/rotation.h"
#include "engine/scene/transform.h"

namespace Varnolt::Util {

// One property of a transform that can be animated.
template <class T>
struct Channel {
    T (engine::Transform::*get)() const;
    void (engine::Transform::*set)(T);

    T Read(const engine::Transform& transform) const { return (transform.*get)(); }
    void Write(engine::Transform& transform, T value) const { (transform.*set)(value); }
};

// T follows from the two member pointers, so the constants below need not name it. The setter must
// take by value the same type that the getter returns.
template <class T>
Channel(T (engine::Transform::*)() const, void (engine::Transform::*)(T)) -> Channel<T>;

inline constexpr Channel kPosition{&engine::Transform::Position, &engine::Transform::SetPosition};
inline constexpr Channel kLocalPosition{&engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition};
inline constexpr Channel kRotation{&engine::Transform::Rotation, &engine::Transform::SetRotation};
inline constexpr Channel kLocalRotation{&engine::Transform::LocalRotation, &engine::Transform::SetLocalRotation};
inline constexpr Channel kLocalScale{&engine::Transform::LocalScale, &engine::Transform::SetLocalScale};

// Between two values of a channel. `t` is not clamped.
inline engine::Vector3 Blend(engine::Vector3 from, engine::Vector3 to, float t) {
    // A factor past 1 goes beyond `to`: from 0 to 10, 1.1 gives 11.
    return engine::LerpUnclamped(from, to, t);
}

inline engine::Quaternion Blend(engine::Quaternion from, engine::Quaternion to, float t) {
    return engine::Nlerp(from, to, t);
}

}  // namespace Varnolt::Util
