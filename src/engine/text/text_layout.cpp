#include "engine/text/text_layout.h"

#include "engine/base/statics.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/line_breaker.h"

namespace engine {
namespace {

// In ems, and the same for every face, so that mixed scripts share a baseline and capitals sit in the middle of a line.
constexpr float kLineHeight = 1.3F;
constexpr float kAscent = 1.02F;

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) : style(style) {
    LineBreaker(text, *this).Break(wrapWidth);
    for (const Line& line : lines) size.x = std::max(size.x, line.width);
    size.y = style.size * kLineHeight + LineHeight() * static_cast<float>(lines.size() - 1);
}

float TextLayout::LineHeight() const {
    return style.size * kLineHeight * style.lineSpacing;
}

Vector2 TextLayout::LineOrigin(std::size_t line, const Rect& box) const {
    const Vector2 corner = box.Min() + (box.Size() - Vector2(lines[line].width, size.y)) * style.alignment;
    return {corner.x, corner.y + size.y - LineHeight() * static_cast<float>(line)};
}

bool TextLayout::HasMissingGlyph() const {
    return std::ranges::any_of(lines, [](const Line& line) {
        return std::ranges::any_of(line.glyphs, [](const Glyph& glyph) { return glyph.index == 0; });
    });
}

std::vector<TextLayout::Batch> TextLayout::BuildMeshes(const Rect& box, Color color) const {
    std::vector<GlyphCache::Key> keys;
    for (const Line& line : lines) {
        for (const Glyph& glyph : line.glyphs) keys.emplace_back(glyph.face, glyph.index);
    }
    auto& cache = Static<GlyphCache>();
    cache.Prepare(keys);

    std::vector<Batch> batches;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Vector2 baseline = LineOrigin(i, box) - Vector2(0, kAscent * style.size);
        for (const Glyph& glyph : lines[i].glyphs) {
            const GlyphCache::Entry& entry = cache.At({glyph.face, glyph.index});
            if (!entry.page) continue;
            auto batch = std::ranges::find(batches, entry.page, &Batch::page);
            if (batch == batches.end()) batch = batches.insert(batch, {entry.page, {}});
            const Vector2 pen = baseline + Vector2(glyph.x, 0) + glyph.shift;
            const Rect area =
                Rect::FromCorners(pen + entry.bounds.Min() * style.size, pen + entry.bounds.Max() * style.size);
            batch->mesh.AddRect(area, entry.uv, color);
        }
    }
    return batches;
}

Rect TextLayout::CaretAt(std::size_t offset, const Rect& box) const {
    if (lines.empty()) return {};
    std::size_t index = 0;
    while (index + 1 < lines.size() && lines[index + 1].begin <= offset) ++index;
    const Line& line = lines[index];
    const auto glyph = std::ranges::lower_bound(line.glyphs, offset, {}, &Glyph::offset);
    const Vector2 top = LineOrigin(index, box) + Vector2(glyph == line.glyphs.end() ? line.caretEnd : glyph->x, 0);
    return {top.x, top.y - style.size * kLineHeight, 0, style.size * kLineHeight};
}

std::size_t TextLayout::OffsetAt(Vector2 point, const Rect& box) const {
    if (lines.empty()) return 0;
    const int index = std::clamp(Truncate((LineOrigin(0, box).y - point.y) / LineHeight()), 0, LineCount() - 1);
    const Line& line = lines[index];
    const float x = point.x - LineOrigin(index, box).x;
    // The end of a wrapped line is the start of the next, so the caret cannot stop there.
    const bool wraps = index + 1 < LineCount() && lines[index + 1].begin == line.end;
    std::size_t nearest = line.end;
    float least = wraps ? kNoWrap : std::abs(x - line.caretEnd);
    for (const Glyph& glyph : line.glyphs) {
        if (std::abs(x - glyph.x) >= least) continue;
        least = std::abs(x - glyph.x);
        nearest = glyph.offset;
    }
    return nearest;
}

GlyphStyle GlyphStyleOf(const Material* material) {
    if (!material) return {};
    return {material->GetFloat("_FaceDilate"), material->GetFloat("_OutlineWidth"),
            material->GetColor("_OutlineColor")};
}

}  // namespace engine
