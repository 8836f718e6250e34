/*
 * Colours a mesh's vertices along a ramp at a given angle. The angle becomes a direction, is
 * corrected for the rectangle's proportions and is built into a matrix, whose second row gives
 * each vertex its place between the two colours.
 */
#include "animation/graphics/ui_gradient.h"

#include "engine/ui/text.h"

namespace Varnolt::UI::Util {

using engine::Rect;
using engine::Vector2;

Vector2 UIGradient::RotationDir(float angle) {
    return {std::cos(angle * engine::kDeg2Rad), std::sin(angle * engine::kDeg2Rad)};
}

Vector2 UIGradient::CompensateAspectRatio(const Rect& rect, Vector2 dir) {
    return engine::Normalized(Vector2(dir.x * rect.height / rect.width, dir.y));
}

UIGradient::Matrix2x3 UIGradient::LocalPositionMatrix(const Rect& rect, Vector2 dir) {
    const float c = dir.x, s = dir.y;
    // Makes the rectangle's centre land on 0.5 at any angle. At 0 degrees the bottom edge gives 0
    // and the top edge 1.
    const Vector2 a = rect.Min() / rect.Size() + 0.5F;
    return {c / rect.width, s / rect.height, -(a.x * c - a.y * s - 0.5F),
            s / rect.width, c / rect.height, -(a.x * s + a.y * c - 0.5F)};
}

void UIGradient::SetPivot(float value) {
    pivot = std::clamp(value, -1.0F, 1.0F);
    Dirty();
}

void UIGradient::Set(engine::Color newColor1, engine::Color newColor2, float newAngle) {
    color1 = newColor1;
    color2 = newColor2;
    angle = newAngle;
    Dirty();
}

void UIGradient::ModifyMesh(engine::Mesh& mesh) {
    const bool isText = dynamic_cast<const engine::Text*>(GetGraphic()) != nullptr;
    const Rect rect = isText ? RectNormal : GetTransform().LocalRect();
    // The helpers below divide by width and height. Text uses the unit square, so its own
    // rectangle may be empty.
    if (!IsActiveAndEnabled() || rect.width == 0 || rect.height == 0) return;

    const Matrix2x3 toRamp = LocalPositionMatrix(rect, CompensateAspectRatio(rect, RotationDir(angle)));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        engine::Vertex& vertex = mesh.vertices[i];
        // A letter's quad starts one corner earlier, at its bottom left.
        const Vector2 point = isText ? VerticePositions[(i + 3) % 4] : vertex.position;
        // A pivot of 0.5 moves the centre from 0.5 to 1, which is fully Color1.
        const engine::Color shade = engine::Lerp(color2, color1, (toRamp * point).y + pivot);
        vertex.color = engine::Color32::From(vertex.color * shade).ToColor();
    }
}

}  // namespace Varnolt::UI::Util
