/*
 * Turns a target point into a heading, and named layout presets into anchors and pivots. The enum
 * value is the index into the tables above, so their rows must keep the order of the enumerators;
 * a value outside a table makes at() throw.
 */
#include "core/ui/transform_extensions.h"

#include <array>

namespace Varnolt::Util::TransformExtensions {
namespace {

// The span of the anchors, by AnchorType.
// clang-format off
constexpr std::array<engine::Rect, 16> AnchorJob{{
    {0,   1, 0, 0}, {0,   0.5, 0, 0}, {0,   0, 0, 0},
    {0.5, 1, 0, 0}, {0.5, 0.5, 0, 0}, {0.5, 0, 0, 0},
    {1,   1, 0, 0}, {1,   0.5, 0, 0}, {1,   0, 0, 0},
    {0,   0, 0, 1}, {0.5, 0,   0, 1}, {1,   0, 0, 1},
    {0,   1, 1, 0}, {0,   0.5, 1, 0}, {0,   0, 1, 0},
    {0,   0, 1, 1},
}};

// The pivot, by PivotType.
constexpr std::array<engine::Vector2, 9> PivotJob{{
    {0,   1}, {0,   0.5}, {0,   0},
    {0.5, 1}, {0.5, 0.5}, {0.5, 0},
    {1,   1}, {1,   0.5}, {1,   0},
}};
// clang-format on

}  // namespace

float LookAngle_OnlyYAxis(const engine::Transform& tf, engine::Vector3 lookTarget) {
    const engine::Vector3 direction = lookTarget - tf.Position();
    // With x as the first argument, zero degrees looks along +z: an offset of (1, 0, 0) gives 90.
    // A target straight above or below gives 0.
    return std::atan2(direction.x, direction.z) * engine::kRad2Deg;
}

float LookAngle_OnlyYAxis(const engine::Transform& tf, const engine::Transform& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

void LookAt_OnlyYAxis(engine::Transform& tf, engine::Vector3 lookTarget) {
    tf.SetEulerAngles({0, LookAngle_OnlyYAxis(tf, lookTarget), 0});
}

void LookAt_OnlyYAxis(engine::Transform& tf, const engine::Transform& lookTarget) {
    LookAt_OnlyYAxis(tf, lookTarget.Position());
}

void SetFullStretch(engine::RectTransform& src) {
    src.Stretch();
}

void SetAnchor(engine::RectTransform& src, AnchorType type) {
    SetAnchor(src, AnchorJob.at(static_cast<std::size_t>(type)));
}

void SetAnchor(engine::RectTransform& src, const engine::Rect& rect) {
    // The rows hold a corner and a size, so TopStretch {0, 1, 1, 0} gives a minimum of (0, 1) and
    // a maximum of (1, 1).
    src.SetAnchorMin(rect.Min());
    src.SetAnchorMax(rect.Max());
}

void SetPivot(engine::RectTransform& src, PivotType type) {
    src.SetPivot(PivotJob.at(static_cast<std::size_t>(type)));
}

}  // namespace Varnolt::Util::TransformExtensions
