#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>

namespace engine {

// Vectors start as zero and quaternions as no rotation. A Vector3 narrows with Vector2(v), a Vector2 widens with {v,
// z}.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::vec<3, int>;
using Quaternion = glm::quat;  // constructed as (w, x, y, z)

inline constexpr float kPi = 3.14159265358979323846F;
inline constexpr float kDeg2Rad = kPi / 180;
inline constexpr float kRad2Deg = 180 / kPi;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where value lies between from and to, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
bool Approximately(float a, float b);

// Toward zero. Unlike a cast it is defined for every input: it saturates, and not-a-number gives 0.
int Truncate(double value);

float Length(Vector2 vector);
float Length(Vector3 vector);
// A vector too short to have a direction gives zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

// Degrees, applied about z, then x, then y.
Quaternion Euler(Vector3 degrees);
// Each in 0..360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion Inverse(Quaternion rotation);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

// Widths of the four sides of a border, padding or margin.
struct Sides {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const Sides&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Inset(Sides by) const {
        return {x + by.left, y + by.bottom, width - by.left - by.right, height - by.bottom - by.top};
    }

    bool operator==(const Rect&) const = default;
};

// What a transform does to the plane of the screen.
struct Affine2 {
    Vector2 xAxis{1, 0}, yAxis{0, 1}, origin;

    Vector2 Apply(Vector2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // The upright box round the image of a rectangle.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // Needs a determinant other than 0.
    Affine2 Inverse() const;
    // First `inner`, then this.
    Affine2 operator*(const Affine2& inner) const;

    bool operator==(const Affine2&) const = default;
};

}  // namespace engine
