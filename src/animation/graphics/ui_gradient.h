#pragma once

#include <array>

#include "engine/ui/graphic.h"

namespace Varnolt::UI::Util {

// Tints the graphic beside it from Color2 to Color1: upward at 0 degrees, rightward at 90. Each letter of a text gets
// the whole ramp.
class UIGradient : public engine::MeshEffect {
public:
    struct Matrix2x3 {
        engine::Vector2 operator*(engine::Vector2 p) const {
            return {m00 * p.x - m01 * p.y + m02, m10 * p.x + m11 * p.y + m12};
        }

        float m00, m01, m02, m10, m11, m12;
    };

    // Clockwise from the top left.
    static inline const std::array<engine::Vector2, 4> VerticePositions{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    static constexpr engine::Rect RectNormal{0, 0, 1, 1};

    static engine::Vector2 RotationDir(float angle);
    // These two need a rectangle with a width and a height.
    static engine::Vector2 CompensateAspectRatio(const engine::Rect& rect, engine::Vector2 dir);
    // Its second row takes a point of the rectangle to its place on the ramp.
    static Matrix2x3 LocalPositionMatrix(const engine::Rect& rect, engine::Vector2 dir);

    engine::Color Color1() const { return color1; }
    void SetColor1(engine::Color value) { Set(value, color2); }
    engine::Color Color2() const { return color2; }
    void SetColor2(engine::Color value) { Set(color1, value); }
    float Angle() const { return angle; }
    void SetAngle(float value) { Set(color1, color2, std::fmod(value, 360.0F)); }
    // Shifts the ramp toward Color1, by -1..1.
    float Pivot() const { return pivot; }
    void SetPivot(float value);

    void Set(float newAngle) { SetAngle(newAngle); }
    void Set(engine::Color newColor1, engine::Color newColor2) { Set(newColor1, newColor2, angle); }
    // Keeps the angle as it is given.
    void Set(engine::Color newColor1, engine::Color newColor2, float newAngle);
    void Dirty() const { DirtyGraphic(); }

    void ModifyMesh(engine::Mesh& mesh) override;

private:
    engine::Color color1 = engine::Color::White(), color2 = engine::Color::White();
    float angle = 0, pivot = 0;
};

}  // namespace Varnolt::UI::Util
