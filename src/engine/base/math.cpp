/*
 * Works out angles, lengths, boxes and transforms of the plane. Euler and EulerAngles must agree
 * on the order of turns, or a rotation would not survive the round trip. Affine2 treats its axes
 * as directions and its origin as a point.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5F ? vector / length : Vector(0);
}

float WrapDegrees(double radians) {
    // Rounded, so that a right angle does not read back as 89.99999.
    const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
    // -90 becomes 270. A tiny negative angle has been rounded to -0, which abs makes a plain 0.
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    const float relative = 1e-6F * std::max(std::abs(a), std::abs(b));
    // The second bound takes over near zero, where the relative one vanishes; without it, 0 would
    // not match 0.
    return std::abs(b - a) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

int Truncate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Length(Vector2 vector) {
    return glm::length(vector);
}

float Length(Vector3 vector) {
    return glm::length(vector);
}

Vector2 Normalized(Vector2 vector) {
    return NormalizedOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return NormalizedOrZero(vector);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = degrees * kDeg2Rad;
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

// Reads the angles off the matrix that Euler's order gives. Some come back as other angles for the
// same turn: Euler({100, 0, 0}) reads as (80, 180, 180), and Euler({90, 30, 10}) as (90, 20, 0).
Vector3 EulerAngles(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where asin gives not-a-number.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (std::abs(sinX) > 0.9999999)
        return {WrapDegrees(std::asin(sinX)), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapDegrees(std::asin(sinX)), WrapDegrees(std::atan2(m[2][0], m[2][2])),
            WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Inverse(Quaternion rotation) {
    return glm::inverse(rotation);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::slerp(from, to, t);
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    // Spans of 0 to 10 and 20 to 30 give a width of 0, not -10.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Affine2::Bounds(const Rect& rect) const {
    // A 4 by 2 box turned by a right angle reaches (0, 4) + (2, 0), halved to (1, 2), so its
    // bounds are 2 by 4.
    const Vector2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0F;
    const Vector2 center = Apply(rect.Center());
    return Rect::FromCorners(center - reach, center + reach);
}

Affine2 Affine2::Inverse() const {
    Affine2 inverse{Vector2(yAxis.y, -xAxis.y) / Determinant(), Vector2(-yAxis.x, xAxis.x) / Determinant(), {}};
    // The inverse's own origin is still zero here, so Apply does only the linear part.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Affine2 Affine2::operator*(const Affine2& inner) const {
    const Affine2 linear{xAxis, yAxis, {}};
    return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
}

}  // namespace engine
