/*
 * Each method collapses its target at once and then tweens it to full size, through one helper for
 * scales and one for rectangle sizes.
 */
#include "app/widgets/tween.h"

#include "engine/tween/tween.h"

namespace {

void GrowScale(engine::Transform& target, engine::Vector3 from, engine::Vector3 to, float time, engine::Ease ease) {
    target.SetLocalScale(from);
    engine::Tween::Scale(target, to, time).SetEase(ease);
}

void GrowSize(engine::RectTransform& target, engine::Vector2 keptShare, float time, engine::Ease ease) {
    // The rectangle must be at rest here, because a size read in mid-growth would become the new
    // end size.
    const engine::Vector2 size = target.SizeDelta();
    // A share of {0, 1} turns 200 by 80 into 0 by 80, so only the width grows back.
    target.SetSizeDelta(size * keptShare);
    engine::Tween::Size(target, size, time).SetEase(ease);
}

}  // namespace

void Tween::DoScaleUp(engine::Transform& target, engine::Vector3 scale, float time, engine::Ease ease) {
    GrowScale(target, {0, 0, 0}, scale, time, ease);
}

void Tween::DoYScaleUp(engine::Transform& target, engine::Vector3 scale, float time, engine::Ease ease) {
    // x starts at 1, so the width holds still only when scale.x is 1.
    GrowScale(target, {1, 0, 0}, scale, time, ease);
}

void Tween::DoXScaleUp(engine::Transform& target, engine::Vector3 scale, float time, engine::Ease ease) {
    GrowScale(target, {0, 1, 0}, scale, time, ease);
}

void Tween::DoRectWidthtUp(engine::RectTransform& targetRect, float time, engine::Ease ease) {
    GrowSize(targetRect, {0, 1}, time, ease);
}

void Tween::DoRectHeightUp(engine::RectTransform& targetRect, float time, engine::Ease ease) {
    GrowSize(targetRect, {1, 0}, time, ease);
}
