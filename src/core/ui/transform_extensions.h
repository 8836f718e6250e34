#pragma once

#include "engine/scene/transform.h"

namespace Varnolt::Util::TransformExtensions {

// clang-format off
enum class AnchorType {
    LeftTop, LeftMiddle, LeftBottom,
    CenterTop, CenterMiddle, CenterBottom,
    RightTop, RightMiddle, RightBottom,
    LeftStretch, CenterStretch, RightStretch,
    TopStretch, MiddleStretch, BottomStretch,
    FullStretch,
};

enum class PivotType {
    LeftTop, LeftMiddle, LeftBottom,
    CenterTop, CenterMiddle, CenterBottom,
    RightTop, RightMiddle, RightBottom,
};
// clang-format on

inline const engine::Vector2 ZeroHalf{0, 0.5}, HalfOne{0.5, 1}, Half{0.5, 0.5}, HalfZero{0.5, 0}, OneHalf{1, 0.5};

// Degrees about the vertical axis, in -180..180; height plays no part.
float LookAngle_OnlyYAxis(const engine::Transform& tf, engine::Vector3 lookTarget);
float LookAngle_OnlyYAxis(const engine::Transform& tf, const engine::Transform& lookTarget);
// Any pitch and roll are dropped.
void LookAt_OnlyYAxis(engine::Transform& tf, engine::Vector3 lookTarget);
void LookAt_OnlyYAxis(engine::Transform& tf, const engine::Transform& lookTarget);

void SetFullStretch(engine::RectTransform& src);

// These leave the size delta and the anchored position, so the rectangle may move or change its size.
void SetAnchor(engine::RectTransform& src, AnchorType type);
void SetAnchor(engine::RectTransform& src, const engine::Rect& rect);
void SetPivot(engine::RectTransform& src, PivotType type);

}  // namespace Varnolt::Util::TransformExtensions
