/*
 * Provides pixel-sized canvases, the factor that turns menu units into pixels, a two-tone border
 * and the click sound for the studio's panels. Code that lays out on a pixel canvas multiplies its
 * menu lengths by that factor, so that its parts match the menus in size.
 */
#include "scenes/studio/panels.h"

#include "app/sound/sound_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"

namespace scenes::studio {
using engine::Canvas;

GameObject& AddPixelCanvas(std::string name, int sortingOrder) {
    return Canvas::Create(std::move(name), sortingOrder, Canvas::Scaling::ConstantPixels).Object();
}

float MenuScale() {
    return engine::Screen::Size().x / Canvas::kReferenceWidth;
}

// Four bars, because a sliced sprite would have its whole empty middle blended too.
void AddBorder(GameObject& parent, float width) {
    const std::pair<Vector2, Vector2> sides[] = {{anchor::kBottomLeft, anchor::kTopLeft},
                                                 {anchor::kBottomRight, anchor::kTopRight},
                                                 {anchor::kBottomLeft, anchor::kBottomRight},
                                                 {anchor::kTopLeft, anchor::kTopRight}};
    // All dark bars are made before the white ones, so no dark bar crosses a white one at a
    // corner. A width of 10 reaches 8.5 and 5 to each side of the edge, which leaves 3.5 of dark
    // showing on either side of the white.
    for (const auto& [reach, tone] :
         {std::pair(width * 0.85F, color::kInk.WithAlpha(0.35F)), {width / 2, color::kWhite}}) {
        for (const auto& [from, to] : sides)
            AddPicture(parent, "line", {from, to, Vector2(-reach), Vector2(reach)}, nullptr, tone);
    }
}

engine::Button& WithClick(engine::Button& button) {
    button.onClick.Add(button, [] { SoundManager::Instance()->PlaySFX("click"); });
    return button;
}

}  // namespace scenes::studio
