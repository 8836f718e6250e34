#pragma once

#include "engine/render/drawable.h"

namespace engine {

// Draws a sprite round its pivot, one unit to a sprite pixel. Without a sprite it draws nothing.
class SpriteRenderer : public Drawable {
public:
    const SpritePtr& GetSprite() const { return paint.sprite; }
    void SetSprite(SpritePtr sprite);

    // The drawn size of the sprite's rectangle, which is stretched about its pivot. A new sprite brings its own.
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

    // Multiplies the sprite's colours.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Draw(DrawList& list, const Affine2& view) override;

private:
    Paint paint;
    Mesh mesh;
    Vector2 size;
    Color color = Color::White();
};

}  // namespace engine
