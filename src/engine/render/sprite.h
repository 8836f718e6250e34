#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

// A picture with a rectangle, a pivot and four borders, all in sprite pixels from its bottom-left corner.
// Asking about a sprite decodes nothing.
class Sprite {
public:
    // The whole texture, with the pivot in the middle.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, std::string name = {});

    const std::string& Name() const;
    Vector2 Size() const;
    Vector2 Pivot() const;
    Sides Border() const;
    // The part of the rectangle that is not transparent margin. Texture coordinates 0..1 span exactly this.
    Rect Content() const;
    // No pixel of the content is translucent.
    bool IsOpaque() const;

    // The smallest stored picture that is sharp when one sprite pixel covers that many target pixels.
    // None for a wholly transparent sprite.
    TexturePtr TextureFor(float pixelsPerUnit) const;
};

using SpritePtr = std::shared_ptr<Sprite>;

class SpriteAtlas {
public:
    bool Contains(std::string_view name) const;
    // A copy, named with "(Clone)" after the sprite's name; none when there is no such sprite.
    SpritePtr GetSprite(std::string_view name) const;
};

}  // namespace engine
