/*
 * Lays text out on demand and turns the result into meshes. Layout() keeps the drawn layout for as
 * long as the rectangle has the same size, and Restyle drops it when a text or style setting
 * changes. Measure keeps separate results at the full font size, so shrinking the letters never
 * alters what the text asks of its group.
 */
#include "engine/ui/text.h"

namespace engine {
namespace {

// A rectangle that was given the text's own size must hold it, whatever the rounding.
constexpr float kSlack = 0.05F;

// Allows twice the slack because WrapWidth already lets a line run over by one.
bool Exceeds(const TextLayout& layout, Vector2 room) {
    return layout.Size().x > room.x + 2 * kSlack || layout.Size().y > room.y + 2 * kSlack;
}

}  // namespace

Text::Text(std::string_view text, float fontSize, Color color) : text(text), style{.size = fontSize} {
    raycastTarget = false;
    SetColor(color);
}

// A rectangle without width would break the text everywhere, so it counts as not wrapping.
float Text::WrapWidth() const {
    const float width = GetTransform().Size().x;
    return wraps && width > 0 ? width + kSlack : TextLayout::kNoWrap;
}

TextLayout Text::LayOut(float fontSize, float wrapWidth) const {
    TextStyle sized = style;
    sized.size = fontSize;
    return {text, sized, wrapWidth};
}

const TextLayout& Text::Layout() {
    const Vector2 room = GetTransform().Size();
    if (laidOutFor == room) return layout;
    laidOutFor = room;
    renderedFontSize = style.size;
    layout = LayOut(style.size, WrapWidth());

    const auto fits = [room](const TextLayout& tried) { return !Exceeds(tried, room) && !tried.SplitsWord(); };
    // At this point the layout is at full size; it stays if shrinking is off, pointless or not
    // needed.
    if (minSize <= 0 || minSize >= style.size || fits(layout)) return layout;
    float small = minSize;
    // Halves the range until it is at most 0.5: from 20 to 48 takes six tries. `large` never
    // fitted, and `small` either fitted or is still the minimum, which is used even if it does not
    // fit.
    for (float large = style.size; large - small > 0.5F;) {
        const float middle = (small + large) / 2;
        (fits(LayOut(middle, WrapWidth())) ? small : large) = middle;
    }
    renderedFontSize = small;
    layout = LayOut(small, WrapWidth());
    return layout;
}

float Text::RenderedFontSize() {
    // Brings renderedFontSize up to date first.
    Layout();
    return renderedFontSize;
}

bool Text::Overflows() {
    return !text.empty() && Exceeds(Layout(), GetTransform().Size());
}

LayoutSizes Text::Measure(Axis axis) {
    if (axis == Axis::Horizontal) {
        if (!preferredWidth) preferredWidth = LayOut(style.size, TextLayout::kNoWrap).Size().x;
        return {.preferred = *preferredWidth};
    }
    // The height depends on the wrap width, so it is kept together with the width it was measured
    // at. After a reset the empty optional differs from any width.
    if (heightMeasuredAt != WrapWidth()) {
        heightMeasuredAt = WrapWidth();
        preferredHeight = LayOut(style.size, WrapWidth()).Size().y;
    }
    return {.preferred = preferredHeight};
}

void Text::BuildPieces(std::vector<Piece>& result) {
    std::vector<TextLayout::Batch> batches;
    // Passes the earlier meshes on for reuse; the pieces they came from are dropped and made
    // again.
    for (Piece& piece : result) batches.push_back({nullptr, std::move(piece.mesh)});
    result.clear();
    Layout().BuildMeshes(GetTransform().LocalRect(), Color::White(), batches);
    const GlyphStyle glyphs = GlyphStyleOf(GetMaterial().get());
    for (auto& batch : batches) {
        Paint paint{.texture = std::move(batch.page), .ownColors = batch.color};
        // Batches with colours of their own, unlike plain glyphs, get no glyph style.
        if (!batch.color) paint.glyphs = glyphs;
        result.push_back({std::move(batch.mesh), std::move(paint)});
    }
}

}  // namespace engine
