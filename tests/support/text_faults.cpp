/*
 * Lays out the interface, then puts each text that is not empty through the same five checks and
 * writes a line for each one that fails, so one text can give several lines.
 */
#include "support/text_faults.h"

#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"

namespace {

bool LeavesScreen(const engine::Text& text) {
    // A text inside a scroll view may rightly lie off the screen until it is scrolled to.
    if (text.Object().GetComponentInParent<engine::ScrollRect>()) return false;
    const engine::Rect box = text.GetTransform().WorldBounds();
    const engine::Vector2 beyond = box.Max() - engine::Screen::Size();
    // The largest overhang of the four sides decides, with one unit allowed for rounding: a box
    // that starts at x = -0.8 passes, one at -1.5 fails.
    return std::max({-box.x, -box.y, beyond.x, beyond.y}) > 1;
}

}  // namespace

std::vector<std::string> TextFaults() {
    engine::ForceLayout();
    std::vector<std::string> faults;
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        if (text->GetText().empty()) continue;
        const std::pair<bool, const char*> checks[] = {
            {text->Overflows(), "overflows its box"},
            {LeavesScreen(*text), "leaves the screen"},
            {text->SplitsWord(), "splits a word"},
            {text->HasMissingGlyph(), "lacks a glyph"},
            {text->GetText().ends_with("_NOT_FOUND"), "has no row in the text table"},
        };
        for (const auto& [failed, fault] : checks) {
            if (failed) faults.push_back(engine::Format("{} \"{}\" {}", text->Object().Name(), text->GetText(), fault));
        }
    }
    return faults;
}
