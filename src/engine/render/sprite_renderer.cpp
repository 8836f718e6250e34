/*
 * Keeps a quad in local space that is rebuilt when the sprite or size changes. Transform and
 * colour are applied at each draw, so changing them leaves the mesh alone.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    paint.sprite = std::move(sprite);
    SetSize(paint.sprite ? paint.sprite->Size() : Vector2());
}

void SpriteRenderer::SetSize(Vector2 value) {
    size = value;
    mesh.Clear();
    if (!paint.sprite) return;
    const Rect content = paint.sprite->Content();
    // A 100 by 50 sprite set to 200 by 50 has a stretch of (2, 1): with a centred pivot and no
    // margin it spans -100 to 100 across, and unitsPerSpritePixel becomes 2.
    const Vector2 pivot = paint.sprite->Pivot(), stretch = size / paint.sprite->Size();
    mesh.AddRect(Rect::FromCorners((content.Min() - pivot) * stretch, (content.Max() - pivot) * stretch), {0, 0, 1, 1},
                 Color::White());
    paint.unitsPerSpritePixel = std::max(stretch.x, stretch.y);
}

void SpriteRenderer::Draw(DrawList& list, const Affine2& view) {
    list.Add(mesh, paint, view * GetTransform().ToWorld2D(), color);
}

}  // namespace engine
