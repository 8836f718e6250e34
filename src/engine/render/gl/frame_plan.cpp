#include "engine/render/gl/frame_plan.h"

#include <glm/common.hpp>
#include <span>

namespace engine::gl {
namespace {

using Item = DrawList::Item;

constexpr float kSmallestCover = 64 * 64;  // in pixels; hiding less does not pay for the tests
constexpr Color32 kWhite{255, 255, 255, 255};

// The pixels whose centres lie in the area, once it has grown by `margin`.
Rect PixelsOf(const Rect& area, float margin = 0) {
    return Rect::FromCorners(glm::ceil(area.Min() - margin - 0.5F), glm::ceil(area.Max() + margin - 0.5F));
}

// Bilinear filtering is smooth down to half size. Below that, a smaller copy is drawn, except of one channel: that
// holds distance fields, which stay sharp at any size.
int HalvingsFor(const Texture& texture, float pixelsPerTexel) {
    constexpr float kSmallestScale = 0.525F;
    int halvings = 0;
    if (texture.IsAlphaOnly()) return halvings;
    for (int side = std::max(texture.Width(), texture.Height()); side > 1 && pixelsPerTexel < kSmallestScale;
         side /= 2) {
        pixelsPerTexel *= 2;
        ++halvings;
    }
    return halvings;
}

TextureLevel LevelOf(const Item& item, float scale) {
    const float magnification = item.magnification * scale;
    if (const auto& sprite = item.paint.sprite) {
        TexturePtr texture = sprite->TextureFor(magnification);
        const Vector2 pixelsPerTexel = magnification * sprite->Content().Size() / texture->Size();
        const int halvings = HalvingsFor(*texture, std::max(pixelsPerTexel.x, pixelsPerTexel.y));
        return {std::move(texture), halvings};
    }
    const auto& texture = item.paint.texture;
    return {texture, texture && !item.paint.glyphs ? HalvingsFor(*texture, magnification) : 0};
}

// Whether a triangle may hold the centre of a pixel. One that holds none makes no pixel, so it need not be sent:
// letters smaller than a pixel, such as those of a text shrunk to fit a flood of marks, are mostly such.
bool MayHoldAPixelCentre(Vector2 a, Vector2 b, Vector2 c) {
    // How far a rasteriser may move a corner to its grid of positions between pixels.
    constexpr float kSnap = 1.0F / 16;
    const Vector2 min = glm::min(glm::min(a, b), c) - kSnap, max = glm::max(glm::max(a, b), c) + kSnap;
    // The first centre at or after the least corner, on each axis.
    const Vector2 first = glm::ceil(min - 0.5F) + 0.5F;
    return first.x <= max.x && first.y <= max.y;
}

bool IsOutlined(const Item& item) {
    const auto& glyphs = item.paint.glyphs;
    return glyphs && glyphs->outlineWidth > 0 && glyphs->outlineColor.a > 0;
}

}  // namespace

void FramePlan::Make(const DrawList& list, const Rect& placement, Vector2 targetSize, std::size_t first,
                     std::size_t end) {
    Clear();
    const Vector2 scale = placement.Size() / list.Size();
    toTarget = {{scale.x, 0}, {0, scale.y}, placement.Min()};
    end = std::min(end, list.Items().size());
    first = std::min(first, end);
    FindShown(std::span(list.Items()).subspan(first, end - first),
              placement.Intersection(Rect::FromCorners({}, targetSize)));

    points = list.Points();
    for (auto& point : points) point.position = toTarget.Apply(point.position);

    for (auto next = shown.begin(), outlinedTo = next; next != shown.end(); ++next) {
        const Item& item = *next->item;
        // One text may be several items, one for each page of glyphs. All its outlines go under all its faces.
        if (next >= outlinedTo && IsOutlined(item)) {
            for (outlinedTo = next; outlinedTo != shown.end(); ++outlinedTo) {
                if (outlinedTo->item->paint.glyphs != item.paint.glyphs) break;
                if (outlinedTo != next && outlinedTo->item->paint.texture == item.paint.texture) break;
                State outline = StateOf(list, *outlinedTo);
                outline.shader = Shader::GlyphOutline;
                AddItem(list, *outlinedTo->item, outline);
            }
        }
        const State state = StateOf(list, *next);
        AddItem(list, item, state);
        if (item.outline == DrawList::Outline::TurnedQuad && !item.paint.glyphs &&
            (!state.level.texture || state.level.texture->IsOpaque())) {
            AddSoftEdge(list, item, state);
        }
    }
}

void FramePlan::Clear() {
    indices.clear();
    batches.clear();
    shown.clear();
    covers.clear();
}

void FramePlan::FindShown(std::span<const Item> items, const Rect& screen) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Rect clip = item->clip ? PixelsOf(toTarget.Bounds(*item->clip)).Intersection(screen) : screen;
        const Rect bounds = toTarget.Bounds(item->bounds);
        const bool upright = item->outline == DrawList::Outline::UprightQuad;
        // Covers the rasteriser's rounding; a turned quad may also get a soft edge.
        const float doubt = upright ? 0.01F : 2;
        const Rect touched = PixelsOf(bounds, doubt).Intersection(clip);
        const Rect seen = Uncovered(touched);
        if (seen.IsEmpty()) continue;
        shown.push_back({&*item, seen == touched ? clip : seen});

        if (!item->opaque || !upright) continue;
        const Rect cover = PixelsOf(bounds, -doubt).Intersection(clip);
        if (!cover.IsEmpty() && cover.width * cover.height >= kSmallestCover) covers.push_back(cover);
    }
    std::ranges::reverse(shown);
    background = Uncovered(screen);
}

// Takes off whatever side a cover spans from end to end.
Rect FramePlan::Uncovered(Rect box) const {
    if (box.IsEmpty()) return box;
    Vector2 min = box.Min(), max = box.Max();
    for (const Rect& cover : covers) {
        const Vector2 from = cover.Min(), to = cover.Max();
        for (const int along : {0, 1}) {
            const int across = 1 - along;
            if (from[across] > min[across] || to[across] < max[across]) continue;
            if (from[along] <= min[along]) min[along] = std::max(min[along], to[along]);
            if (to[along] >= max[along]) max[along] = std::min(max[along], from[along]);
            if (min[along] >= max[along]) return {};
        }
    }
    return Rect::FromCorners(min, max);
}

FramePlan::State FramePlan::StateOf(const DrawList& list, const Shown& entry) const {
    const Item& item = *entry.item;
    State state{.level = LevelOf(item, std::max(toTarget.xAxis.x, toTarget.yAxis.y)),
                .scissor = entry.scissor,
                .blended = !item.opaque};
    if (item.paint.glyphs) {
        state.shader = Shader::GlyphFace;
        state.glyphs = *item.paint.glyphs;
    } else if (!item.oneColor) {
        state.shader = Shader::Shaded;
    } else {
        state.color = points[list.Indices()[item.firstIndex]].color;
        if (state.level.texture) state.shader = state.color == kWhite ? Shader::Picture : Shader::TintedPicture;
    }
    return state;
}

void FramePlan::AddItem(const DrawList& list, const Item& item, const State& state) {
    const auto own = std::span(list.Indices()).subspan(item.firstIndex, item.indexCount);
    const std::size_t before = indices.size();
    for (std::size_t i = 0; i + 2 < own.size(); i += 3) {
        const std::uint32_t a = own[i], b = own[i + 1], c = own[i + 2];
        if (MayHoldAPixelCentre(points[a].position, points[b].position, points[c].position)) {
            indices.insert(indices.end(), {a, b, c});
        }
    }
    if (indices.size() > before) Extend(state, static_cast<std::uint32_t>(indices.size() - before));
}

// A turned photo has no transparent rim to hide its stair-stepped sides, so it gets one, a pixel wide.
void FramePlan::AddSoftEdge(const DrawList& list, const Item& item, State state) {
    const std::uint32_t inner = list.Indices()[item.firstIndex];
    const auto outer = static_cast<std::uint32_t>(points.size());
    for (std::uint32_t corner = 0; corner < 4; ++corner) {
        const std::uint32_t next = (corner + 1) % 4, previous = (corner + 3) % 4;
        const DrawList::Point point = points[inner + corner];
        const Vector2 outward = Normalized(point.position - points[inner + next].position) +
                                Normalized(point.position - points[inner + previous].position);
        points.push_back({point.position + outward, point.uv, {}});
        indices.insert(indices.end(),
                       {inner + corner, outer + corner, outer + next, outer + next, inner + next, inner + corner});
    }
    state.shader = Shader::Shaded;
    state.blended = true;
    Extend(state, 4 * 6);
}

void FramePlan::Extend(const State& state, std::uint32_t indexCount) {
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, static_cast<std::uint32_t>(indices.size()) - indexCount, 0});
    }
    batches.back().indexCount += indexCount;
}

}  // namespace engine::gl
