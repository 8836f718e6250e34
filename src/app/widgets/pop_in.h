#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// Springs its object up to full size each time it is shown.
class PopIn : public engine::Component {
public:
    explicit PopIn(float fromScale = 0.85F, float seconds = 0.18F, float delay = 0)
        : fromScale(fromScale), seconds(seconds), delay(delay) {}

protected:
    void OnEnable() override {
        growing->Kill();
        GetTransform().SetLocalScale(engine::Vector3(fromScale));
        growing = engine::Tween::Scale(GetTransform(), engine::Vector3(1), seconds)
                      .SetEase(engine::Ease::OutBack)
                      .SetDelay(delay);
    }

private:
    float fromScale, seconds, delay;
    engine::Fresh<engine::Tween> growing;  // a copy grows on its own
};
