#pragma once

#include "engine/ui/graphic.h"

namespace Varnolt::UI::Util {

// Mirrors the graphic beside it within its rectangle. Laying it first turns it a quarter counter-clockwise, and
// stretches it to fill the rectangle again.
class SpriteFlip : public engine::MeshEffect {
public:
    static inline const engine::Vector2 Center{0.5F};
    static inline const engine::Affine2 RotZ90{{0, 1}, {-1, 0}};

    bool IsLay() const { return isLay; }
    void SetIsLay(bool value) { Change(isLay, value); }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { Change(horizontal, value); }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { Change(vertical, value); }

    void Set(bool newHorizontal, bool newVertical) { Set(newHorizontal, newVertical, isLay); }
    void Set(bool newHorizontal, bool newVertical, bool newIsLay);
    void Dirty() const { DirtyGraphic(); }

    void ModifyMesh(engine::Mesh& mesh) override;

private:
    void Change(bool& field, bool value) {
        if (std::exchange(field, value) != value) Dirty();
    }

    bool isLay = false, horizontal = false, vertical = false;
};

}  // namespace Varnolt::UI::Util
