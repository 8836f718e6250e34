/*
 * Hands the list given to Draw to the Label calls that OnGUI makes, through a pointer set only for
 * the length of that call, so Label has nothing to draw into at other times.
 */
#include "engine/text/overlay.h"

#include <limits>

#include "engine/platform/application.h"
#include "engine/text/text_layout.h"

namespace engine {

Overlay::Overlay() {
    sortingLayer = SortingLayer::UI;
    sortingOrder = std::numeric_limits<int>::max();
}

void Overlay::Draw(DrawList& list, const Affine2& /*view*/) {
    target = &list;
    OnGUI();
    target = nullptr;
}

void Overlay::Label(const Rect& box, std::string_view text, float fontSize, Color color) {
    const TextLayout layout(text, {.size = fontSize, .alignment = anchor::kTopLeft});
    // With a screen 600 high, a box at y 10 and 20 high gets y 600 - 30 = 570.
    const Rect onScreen{box.x, Screen::Size().y - box.Max().y, box.width, box.height};
    for (const auto& batch : layout.BuildMeshes(onScreen, color)) {
        Paint paint{.texture = batch.page, .ownColors = batch.color};
        if (!batch.color) paint.glyphs = GlyphStyle();
        target->Add(batch.mesh, paint, {});
    }
}

}  // namespace engine
