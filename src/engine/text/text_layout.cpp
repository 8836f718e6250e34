#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/statics.h"
#include "engine/render/glyph_field.h"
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

const std::vector<TextLayout::Glyph>& TextLayout::GlyphsOf(std::size_t line) const {
    if (runs) {
        glyphs.clear();
        for (const Line& each : lines) glyphs.push_back(LineBreaker::Place(*runs, each));
        runs.reset();
    }
    return glyphs[line];
}

bool TextLayout::HasMissingGlyph() const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::ranges::any_of(GlyphsOf(i), [](const Glyph& glyph) { return glyph.index == 0; })) return true;
    }
    return false;
}

std::vector<TextLayout::Batch> TextLayout::BuildMeshes(const Rect& box, Color color) const {
    std::vector<Batch> batches;
    BuildMeshes(box, color, batches);
    return batches;
}

void TextLayout::BuildMeshes(const Rect& box, Color color, std::vector<Batch>& batches) const {
    std::vector<Mesh> spare;
    for (Batch& batch : batches) {
        batch.mesh.Clear();
        spare.push_back(std::move(batch.mesh));
    }
    batches.clear();

    std::vector<GlyphCache::Key> keys;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const Glyph& glyph : GlyphsOf(i)) keys.emplace_back(glyph.face, glyph.index);
    }
    auto& cache = Static<GlyphCache>();
    cache.Prepare(keys);

    std::size_t fieldBatches = 0;
    const Color ownColors = Color::White().WithAlpha(color.a);
    constexpr float kFieldMargin = static_cast<float>(kGlyphSpread) / kGlyphTexelsPerEm;
    // The marks of the character being built, where they went, and whether they were piled up. One drawn again in the
    // same place, to a hundredth of a pixel, adds nothing; nor does one piled up on another of its kind, which then
    // stands where that one does.
    struct Drawn {
        const GlyphCache::Entry* entry;
        Rect area;
        bool piled;
    };
    std::vector<Drawn> marks;
    const auto samePlace = [](const Rect& a, const Rect& b) {
        constexpr float kNear = 0.01F;
        return std::abs(a.x - b.x) < kNear && std::abs(a.y - b.y) < kNear && std::abs(a.width - b.width) < kNear &&
               std::abs(a.height - b.height) < kNear;
    };
    std::size_t character = std::string::npos;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float start = LineOrigin(i, box).x, top = LineOrigin(i, box).y, bottom = top - style.size * kLineHeight;
        const Vector2 baseline = LineOrigin(i, box) - Vector2(0, kAscent * style.size);
        for (const Glyph& glyph : GlyphsOf(i)) {
            const GlyphCache::Entry& entry = cache.At({glyph.face, glyph.index});
            if (!entry.page) continue;
            if (glyph.offset != character) {
                character = glyph.offset;
                marks.clear();
            }
            auto batch = std::ranges::find(batches, entry.page, &Batch::page);
            if (batch == batches.end()) {
                const auto place =
                    batches.begin() + static_cast<std::ptrdiff_t>(entry.color ? batches.size() : fieldBatches++);
                Mesh mesh;
                if (!spare.empty()) {
                    mesh = std::move(spare.back());
                    spare.pop_back();
                }
                batch = batches.insert(place, {entry.page, std::move(mesh), entry.color});
            }
            const Vector2 pen = baseline + Vector2(glyph.x, 0) + glyph.shift;
            Rect area = Rect::FromCorners(pen + entry.bounds.Min() * style.size, pen + entry.bounds.Max() * style.size);
            // Marks stacked without end, or that found nothing to sit on, stay on their line, piled up at its edge.
            if (glyph.advance == 0) {
                const float margin = entry.color ? 0 : kFieldMargin * style.size;
                const Rect ink = area.Inset({margin, margin, margin, margin});
                const Rect line{start, bottom, lines[i].width, top - bottom};
                const float up = std::max(0.0F, line.y - ink.y) - std::max(0.0F, ink.Max().y - line.Max().y);
                area.x += std::max(0.0F, line.x - ink.x) - std::max(0.0F, ink.Max().x - line.Max().x);
                area.y += up;
                const bool piled = up != 0;
                if (std::ranges::any_of(marks, [&](const Drawn& mark) {
                        return mark.entry == &entry && ((piled && mark.piled) || samePlace(mark.area, area));
                    })) {
                    continue;
                }
                marks.push_back({&entry, area, piled});
            }
            batch->mesh.AddRect(area, entry.uv, entry.color ? ownColors : color);
        }
    }
}

namespace {

// The edge of a character's glyphs where a caret before it stands: their left, or their right when they run right to
// left.
struct Edge {
    std::size_t offset;
    float x;
};
template <class Glyphs>
std::vector<Edge> LeadingEdges(const Glyphs& glyphs) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < glyphs.size();) {
        float left = glyphs[i].x, right = glyphs[i].x + glyphs[i].advance;
        std::size_t next = i + 1;
        for (; next < glyphs.size() && glyphs[next].offset == glyphs[i].offset; ++next) {
            left = std::min(left, glyphs[next].x);
            right = std::max(right, glyphs[next].x + glyphs[next].advance);
        }
        edges.push_back({glyphs[i].offset, glyphs[i].rightToLeft ? right : left});
        i = next;
    }
    return edges;
}

}  // namespace

// A line starts at its right and ends at its left when its paragraph runs right to left.
Rect TextLayout::CaretAt(std::size_t offset, const Rect& box) const {
    if (lines.empty()) return {};
    const std::size_t index = LineIndexAt(offset);
    const Line& line = lines[index];
    float x = line.caretEnd;
    if (offset <= line.begin) {
        x = line.rightToLeft ? line.width : 0;
    } else {
        // Before the first character at or after the offset.
        const Edge* next = nullptr;
        const std::vector<Edge> edges = LeadingEdges(GlyphsOf(index));
        for (const Edge& edge : edges) {
            if (edge.offset >= offset && (!next || edge.offset < next->offset)) next = &edge;
        }
        if (next) x = next->x;
    }
    const Vector2 top = LineOrigin(index, box) + Vector2(x, 0);
    return {top.x, top.y - style.size * kLineHeight, 0, style.size * kLineHeight};
}

std::size_t TextLayout::LineIndexAt(std::size_t offset) const {
    std::size_t index = 0;
    while (index + 1 < lines.size() && lines[index + 1].begin <= offset) ++index;
    return index;
}

bool TextLayout::RightToLeftAt(std::size_t offset) const {
    return !lines.empty() && lines[LineIndexAt(offset)].rightToLeft;
}

std::size_t TextLayout::OffsetAt(Vector2 point, const Rect& box) const {
    if (lines.empty()) return 0;
    const int index = std::clamp(Truncate((LineOrigin(0, box).y - point.y) / LineHeight()), 0, LineCount() - 1);
    const Line& line = lines[index];
    const float x = point.x - LineOrigin(index, box).x;
    // The end of a wrapped line is the start of the next, so the caret cannot stop there.
    const bool wraps = index + 1 < LineCount() && lines[index + 1].begin == line.end;
    const float left = std::min(0.0F, line.caretEnd), right = std::max(line.width, line.caretEnd);
    if (line.rightToLeft ? x > right : x < left) return line.begin;
    if (!wraps && (line.rightToLeft ? x < left : x > right)) return line.end;

    std::size_t nearest = line.begin;
    float least = std::abs(x - (line.rightToLeft ? line.width : 0));
    for (const Edge& edge : LeadingEdges(GlyphsOf(index))) {
        if (std::abs(x - edge.x) >= least) continue;
        least = std::abs(x - edge.x);
        nearest = edge.offset;
    }
    return wraps || std::abs(x - line.caretEnd) >= least ? nearest : line.end;
}

GlyphStyle GlyphStyleOf(const Material* material) {
    if (!material) return {};
    return {material->GetFloat("_FaceDilate"), material->GetFloat("_OutlineWidth"),
            material->GetColor("_OutlineColor")};
}

}  // namespace engine
