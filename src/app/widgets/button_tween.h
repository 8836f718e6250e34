#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

// Bounces its object when it is clicked, about the scale that it woke with.
class ButtonTween : public engine::Component, public engine::IPointerClickHandler {
public:
    float onClickScale = 0.9F;

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override { defaultScale = GetTransform().LocalScale(); }
    void OnDestroy() override;

private:
    engine::Vector3 defaultScale{1};
};
