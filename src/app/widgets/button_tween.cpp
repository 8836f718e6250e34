/*
 * A click puts the object back at its rest scale, shrinks it for 0.08 seconds and then lets the
 * completion callback grow it back.
 */
#include "app/widgets/button_tween.h"

#include "engine/tween/tween.h"

void ButtonTween::OnPointerClick(const engine::PointerEvent& /*event*/) {
    engine::Transform& target = GetTransform();
    engine::Tween::KillAll(target);
    // Without this reset, a click during a running bounce would start from a half-shrunk size.
    target.SetLocalScale(defaultScale);
    engine::Tween::Scale(target, defaultScale * onClickScale, 0.08F)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([&target, rest = defaultScale] {
            engine::Tween::Scale(target, rest, 0.2F).SetEase(engine::Ease::OutQuart);
        });
}

void ButtonTween::OnDestroy() {
    engine::Tween::KillAll(GetTransform());
}
