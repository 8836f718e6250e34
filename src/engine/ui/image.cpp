/*
 * Draws a sprite as one stretched rectangle or, when sliced, as up to nine. BuildMesh settles the
 * area and the scale, Slice cuts each axis into strips on its own, and every column is then paired
 * with every row. Trim leaves out the parts of a strip for which the sprite stores no pixels.
 */
#include "engine/ui/image.h"

#include <array>

namespace engine {
namespace {

struct Span {
    float from, to;

    float At(float fraction) const { return LerpUnclamped(from, to, fraction); }
    // The span must have a width, as this divides by it.
    float FractionOf(float value) const { return (value - from) / (to - from); }
};

// One of the three strips of a sprite along an axis: where it is drawn, and its texture coordinates.
struct Strip {
    Span place, uv;
};

// The transparent margin round the content is not stored, so it is cut off the strip.
std::optional<Strip> Trim(Span pixels, Span place, Span content) {
    const Span kept{std::max(pixels.from, content.from), std::min(pixels.to, content.to)};
    // A strip with no room, or wholly outside the content, is not drawn.
    if (place.to <= place.from || kept.to < kept.from) return std::nullopt;
    // Borders that meet leave a middle of no width, which is stretched all the same.
    if (pixels.to > pixels.from) {
        if (kept.to == kept.from) return std::nullopt;
        // The place shrinks in step with the pixels. If pixels 0 to 10 are drawn at 0 to 20 and
        // the content starts at 2, the strip starts at 4.
        place = {place.At(pixels.FractionOf(kept.from)), place.At(pixels.FractionOf(kept.to))};
    }
    return Strip{place, {content.FractionOf(kept.from), content.FractionOf(kept.to)}};
}

std::array<std::optional<Strip>, 3> Slice(const Sprite& sprite, Sides border, float scale, const Rect& area, int axis) {
    const float low = axis == 0 ? border.left : border.bottom, high = axis == 0 ? border.right : border.top;
    const float size = sprite.Size()[axis], from = area.Min()[axis], to = area.Max()[axis];
    const Span content{sprite.Content().Min()[axis], sprite.Content().Max()[axis]};
    if (low == 0 && high == 0) {
        // Not trimmed to the rectangle: a doll part's content may reach past it.
        const Span place{from, to};
        // The other two strips stay empty. With a size of 100, content from 10 to 90 and a
        // rectangle from 0 to 200, the strip runs from 20 to 180.
        return {Strip{{place.At(content.from / size), place.At(content.to / size)}, {0, 1}}};
    }
    // With a size of 100, borders of 20, a scale of 0.5 and a rectangle from 0 to 200, the strips
    // are 0 to 10, 10 to 190 and 190 to 200.
    return {Trim({0, low}, {from, from + low * scale}, content),
            Trim({low, size - high}, {from + low * scale, to - high * scale}, content),
            Trim({size - high, size}, {to - high * scale, to}, content)};
}

Vector2 BorderSize(Sides border) {
    return {border.left + border.right, border.bottom + border.top};
}

}  // namespace

void Image::SetNativeSize() {
    if (!Shown()) return;
    // With both anchors at one point, the size delta is the size itself.
    GetTransform().SetAnchorMax(GetTransform().AnchorMin());
    GetTransform().SetSizeDelta(Shown()->Size());
}

LayoutSizes Image::Measure(Axis axis) {
    if (!Shown()) return {};
    // A sliced image asks only for its borders, since its middle can shrink to nothing.
    const Vector2 size = IsSliced() ? BorderSize(Shown()->Border()) * borderScale : Shown()->Size();
    return {.preferred = size[Index(axis)]};
}

void Image::BuildMesh(Mesh& mesh, Paint& paint) {
    if (!Shown()) return Graphic::BuildMesh(mesh, paint);
    const Sprite& shown = *Shown();
    Rect area = GetTransform().LocalRect();
    // Also keeps the divisions by the content's size in Slice and Trim away from zero.
    if (area.IsEmpty() || shown.Content().IsEmpty()) return;

    const Vector2 stretch = area.Size() / shown.Size();
    float scale = std::max(stretch.x, stretch.y);
    const Sides border = IsSliced() ? shown.Border() : Sides{};
    if (IsSliced()) {
        scale = borderScale;
        for (int axis = 0; axis < 2; ++axis) {
            const float borders = BorderSize(border)[axis];
            // One scale serves both axes, so corners keep their shape. Borders of 60 in all on a
            // width of 40 lower a scale of 1 to about 0.67.
            if (borders > 0) scale = std::min(scale, area.Size()[axis] / borders);
        }
    } else if (preserveAspect) {
        // A sprite of 100 by 50 in a 200 by 200 rectangle gets the smaller stretch, 2, and becomes
        // 200 by 100. With a central pivot that is -100 to 100 by -50 to 50.
        scale = std::min(stretch.x, stretch.y);
        const Vector2 size = shown.Size() * scale, pivot = GetTransform().Pivot();
        area = Rect::FromCorners(-pivot * size, (1.0F - pivot) * size);
    }

    paint.sprite = Shown();
    paint.unitsPerSpritePixel = scale;
    const auto columns = Slice(shown, border, scale, area, 0);
    for (const auto& y : Slice(shown, border, scale, area, 1)) {
        for (const auto& x : columns) {
            if (!x || !y) continue;
            mesh.AddRect(Rect::FromCorners({x->place.from, y->place.from}, {x->place.to, y->place.to}),
                         Rect::FromCorners({x->uv.from, y->uv.from}, {x->uv.to, y->uv.to}), Color::White());
        }
    }
}

}  // namespace engine
