#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/hierarchy_watch.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectMask;

// Draws the graphics on and below its object, in sibling order. Its world units are screen pixels.
// A root canvas fills the screen. One inside another keeps its own rectangle, is sorted by itself, and escapes the
// masks above it. A canvas on SortingLayer::System belongs to the host.
class Canvas : public Drawable {
public:
    enum class Scaling {
        WithScreenWidth,  // the canvas is kReferenceWidth units wide on every screen
        ConstantPixels,   // one unit to the pixel
    };
    static constexpr float kReferenceWidth = 1242;

    explicit Canvas(int order = 0, Scaling scaling = Scaling::WithScreenWidth);
    // A new root object with a canvas, which has its size at once.
    static Canvas& Create(std::string name, int order = 0, Scaling scaling = Scaling::WithScreenWidth);

    Scaling scaling;

    bool IsRoot() const;
    // Screen pixels to the unit.
    float ScaleFactor() const;
    void FitToScreen();

    // The topmost of its graphics that catches the pointer there.
    Graphic* Raycast(Vector2 screenPoint);

    bool IsScreenSpace() const override { return true; }
    void Draw(DrawList& list, const Affine2& view) override;

    // Those that are active and enabled, in no order.
    static const std::vector<Canvas*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the groups and masks above a graphic do to it.
    struct Scope {
        std::size_t outer = 0;
        const CanvasGroup* group = nullptr;
        const RectMask* mask = nullptr;
        float alpha = 1;
        bool catchesPointer = true;
        std::optional<Rect> clip;
    };
    struct Entry {
        Graphic* graphic;
        std::size_t scope;
    };

    void Prepare();
    void Collect(const GameObject& object, std::size_t scope);
    std::size_t OpenGroup(const GameObject& object, std::size_t outer);

    // The tree, flattened in drawing order. It is walked again only when the hierarchy has changed.
    std::vector<Scope> scopes;
    std::vector<Entry> entries;
    HierarchyWatch hierarchy;
};

}  // namespace engine
