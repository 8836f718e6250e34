#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/ease.h"

// Ways of growing from nothing. None stops a tween that is already running on the target.
class Tween {
public:
    static constexpr float kSeconds = 0.5F;
    static constexpr engine::Ease kEase = engine::Ease::OutBounce;

    static void DoScaleUp(engine::Transform& target, engine::Vector3 scale, float time = kSeconds,
                          engine::Ease ease = kEase);
    static void DoYScaleUp(engine::Transform& target, engine::Vector3 scale, float time = kSeconds,
                           engine::Ease ease = kEase);
    static void DoXScaleUp(engine::Transform& target, engine::Vector3 scale, float time = kSeconds,
                           engine::Ease ease = kEase);
    // These grow back to the size that the rectangle has.
    static void DoRectWidthtUp(engine::RectTransform& targetRect, float time = kSeconds, engine::Ease ease = kEase);
    static void DoRectHeightUp(engine::RectTransform& targetRect, float time = kSeconds, engine::Ease ease = kEase);
};
