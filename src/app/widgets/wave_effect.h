/*
 * One endless linear tween drives the height through a getter and a setter, and the setter passes
 * the current width back unchanged.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace Orbenit {

// Stretches a sprite's height to its width plus endDistance, over and over.
class WaveEffect : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> waveSprite;
    float animateTime = 0;
    float endDistance = 36.86F;

protected:
    void Start() override {
        engine::SpriteRenderer& sprite = *waveSprite;
        // The end height is worked out once, here: a sprite 100 wide stretches to 136.86, even if
        // its width changes later.
        engine::Tween::To(
            sprite, [&sprite] { return sprite.Size().y; },
            [&sprite](float height) {
                sprite.SetSize({sprite.Size().x, height});
            },
            sprite.Size().x + endDistance, animateTime)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
};

}  // namespace Orbenit
