#pragma once

#include "engine/ui/image.h"

namespace GameStudio {

// With no sprite it shows nothing, where a plain image would be a white rectangle in the player's picture.
inline void ShowSprite(engine::Image& image, engine::SpritePtr sprite) {
    image.SetEnabled(sprite != nullptr);
    image.SetSprite(std::move(sprite));
}

}  // namespace GameStudio
