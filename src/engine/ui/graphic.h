#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

// Something a canvas draws in its object's rectangle, and that catches the pointer there even when it is invisible.
class Graphic : public Component, public ILayoutElement {
public:
    bool raycastTarget = true;
    // Taken off the area that catches the pointer; negative widths enlarge it.
    Sides raycastPadding;
    // Multiplies the colour. Controls show their state with it.
    Color tint = Color::White();

    // It multiplies the mesh's own colours as it is drawn, so changing it rebuilds nothing.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Read when the mesh is built: after changing its properties, call SetVerticesDirty.
    const MaterialPtr& GetMaterial() const { return material; }
    void SetMaterial(MaterialPtr value) { Change(material, std::move(value)); }

    // Has the mesh built again before it is next drawn. A change of the rectangle does that by itself.
    void SetVerticesDirty() { builtFor.reset(); }

    struct Piece {
        Mesh mesh;
        Paint paint;
    };
    // What is drawn, with the mesh effects applied.
    const std::vector<Piece>& Pieces();

    bool Contains(Vector2 screenPoint) const;
    LayoutSizes Measure(Axis /*axis*/) override { return {}; }

protected:
    // Both arrive empty. By default, a plain rectangle.
    virtual void BuildMesh(Mesh& mesh, Paint& paint);
    // For a graphic that needs more than one paint. The list still holds the pieces last built.
    virtual void BuildPieces(std::vector<Piece>& result);

    // The pieces hold on to their picture, even one that has been replaced since they were built.
    void ForgetPieces() {
        pieces.clear();
        SetVerticesDirty();
    }

    template <class T>
    bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        SetVerticesDirty();
        return true;
    }

private:
    Color color = Color::White();
    MaterialPtr material;
    std::vector<Piece> pieces;
    std::optional<Rect> builtFor;
};

// While it is enabled, alters each mesh that the graphic beside it builds.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

    Graphic* GetGraphic() const { return GetComponent<Graphic>(); }

protected:
    // An override must call these.
    void OnEnable() override { DirtyGraphic(); }
    void OnDisable() override { DirtyGraphic(); }

    void DirtyGraphic() const;
};

// Where a point of the screen lies in a rectangle's own space; nowhere when that is scaled to nothing.
std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint);

}  // namespace engine
