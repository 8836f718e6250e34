#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::SetSprite(SpritePtr sprite) {
    mesh.Clear();
    if (sprite) {
        const Rect content = sprite->Content();
        mesh.AddRect(Rect::FromCorners(content.Min() - sprite->Pivot(), content.Max() - sprite->Pivot()), {0, 0, 1, 1},
                     Color::White());
    }
    paint.sprite = std::move(sprite);
}

void SpriteRenderer::Draw(DrawList& list, const Affine2& view) {
    list.Add(mesh, paint, view * GetTransform().ToWorld2D(), color);
}

}  // namespace engine
