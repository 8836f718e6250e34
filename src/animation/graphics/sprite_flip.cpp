#include "animation/graphics/sprite_flip.h"

namespace Varnolt::UI::Util {

void SpriteFlip::Set(bool newHorizontal, bool newVertical, bool newIsLay) {
    horizontal = newHorizontal;
    vertical = newVertical;
    isLay = newIsLay;
    Dirty();
}

void SpriteFlip::ModifyMesh(engine::Mesh& mesh) {
    if (!IsActiveAndEnabled() || !(horizontal || vertical || isLay)) return;
    const engine::Vector2 size = GetTransform().Size(), middle = size * (Center - GetTransform().Pivot());
    // A rectangle without a width or a height has no proportions to stretch to.
    const float aspect = size.x != 0 && size.y != 0 ? size.x / size.y : 1;

    for (engine::Vertex& vertex : mesh.vertices) {
        engine::Vector2& point = vertex.position;
        if (isLay) {
            const engine::Vector2 turned = RotZ90.Apply(point - middle);
            point = middle + engine::Vector2(turned.x * aspect, turned.y / aspect);
        }
        if (horizontal) point.x = 2 * middle.x - point.x;
        if (vertical) point.y = 2 * middle.y - point.y;
    }
    // One mirror turns the triangles' backs to the viewer.
    if (horizontal != vertical) std::ranges::reverse(mesh.indices);
}

}  // namespace Varnolt::UI::Util
