#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace engine {

// A picture with a rectangle, a pivot and four borders, all in sprite pixels from its bottom-left corner.
// Asking about a sprite decodes nothing.
class Sprite {
public:
    struct Shape {
        Vector2 size, pivot;
        Sides border;
        Rect content;
    };

    // The levels are pictures of the content, from the largest down.
    Sprite(std::string name, const Shape& shape, std::vector<TexturePtr> levels);
    // The whole texture, with the pivot in the middle.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, std::string name = {});

    const std::string& Name() const { return name; }
    Vector2 Size() const { return shape.size; }
    Vector2 Pivot() const { return shape.pivot; }
    Sides Border() const { return shape.border; }
    // The part of the rectangle that is not transparent margin. Texture coordinates 0..1 span exactly this.
    Rect Content() const { return shape.content; }
    // No pixel of the content is translucent.
    bool IsOpaque() const { return !levels.empty() && levels.front()->IsOpaque(); }

    // The smallest stored picture that is sharp when one sprite pixel covers that many target pixels.
    // None for a wholly transparent sprite.
    TexturePtr TextureFor(float pixelsPerUnit) const;

private:
    friend class SpriteAtlas;

    std::string name;
    Shape shape;
    std::vector<TexturePtr> levels;
};

using SpritePtr = std::shared_ptr<Sprite>;

class SpriteAtlas {
public:
    void Add(SpritePtr sprite);

    bool Contains(std::string_view name) const { return sprites.contains(name); }
    // The atlas's own sprite, or none.
    SpritePtr Find(std::string_view name) const;
    // A copy, named with "(Clone)" after the sprite's name; none when there is no such sprite.
    SpritePtr GetSprite(std::string_view name) const;

    // Whether anything else holds one of its sprites, a copy of one, or a picture of theirs.
    bool IsInUse() const;

private:
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

}  // namespace engine
