/*
 * Collects meshes as one list of points, indices and items in screen pixels. Reset starts a list;
 * each Add transforms a mesh, premultiplies its colours, drops it if nothing of it can be seen,
 * and otherwise records an item with its bounds, clip, outline and texture scale. The items share
 * the point and index arrays, so each one names a range of indices that count from the start of
 * the whole list.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>
#include <limits>
#include <span>

namespace engine {
namespace {

using Points = std::span<const DrawList::Point>;

// Clamps before multiplying, so no channel exceeds the alpha: red 1 at alpha 0.5 becomes red 0.5.
Color32 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return Color32::From({Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha});
}

// Empty when a position is not a number.
Rect BoundsOf(Points points) {
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const auto& point : points) {
        // One test serves both coordinates, since a sum with an infinity or a NaN in it is not
        // finite. Add then drops the mesh for its empty bounds.
        if (!std::isfinite(point.position.x + point.position.y)) return {};
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    return Rect::FromCorners(min, max);
}

DrawList::Outline OutlineOf(const Mesh& mesh, Points points) {
    constexpr std::uint32_t kQuad[] = {0, 1, 2, 2, 3, 0};
    if (points.size() != 4 || !std::ranges::equal(mesh.indices, kQuad)) return DrawList::Outline::Other;
    const Vector2 a = points[0].position, b = points[1].position, c = points[2].position, d = points[3].position;
    const auto near = [](Vector2 p, Vector2 q) { return std::abs(p.x - q.x) + std::abs(p.y - q.y) < 0.005F; };
    // With a and c as opposite corners, b and d must be the other two, in either order. For a =
    // (0, 0) and c = (4, 2) those are (0, 2) and (4, 0).
    const Vector2 corner(a.x, c.y), opposite(c.x, a.y);
    const bool upright = (near(b, corner) && near(d, opposite)) || (near(b, opposite) && near(d, corner));
    return upright ? DrawList::Outline::UprightQuad : DrawList::Outline::TurnedQuad;
}

// Judged by the first triangle.
float PixelsPerTexel(const Mesh& mesh, Points points, Vector2 textureSize) {
    const auto &a = points[mesh.indices[0]], &b = points[mesh.indices[1]], &c = points[mesh.indices[2]];
    // Each determinant is twice a triangle's area, so the factor cancels in the ratio, and its
    // root is a scale of length: 100 by 100 texels drawn over 200 by 200 pixels give 40000 / 10000
    // = 4, and so 2. Needs three indices, which Add has checked.
    const float pixels = Affine2{b.position - a.position, c.position - a.position}.Determinant();
    const float texels = Affine2{(b.uv - a.uv) * textureSize, (c.uv - a.uv) * textureSize}.Determinant();
    return pixels == 0 || texels == 0 ? 1 : std::sqrt(std::abs(pixels / texels));
}

}  // namespace

void DrawList::Reset(Vector2 screenSize, Color background) {
    size = screenSize;
    backgroundColor = background;
    viewport.reset();
    items.clear();
    points.clear();
    indices.clear();
}

void DrawList::Add(const Mesh& mesh, const Paint& paint, const Affine2& toScreen, Color tint,
                   const std::optional<Rect>& clip) {
    if (paint.ownColors) tint = {1, 1, 1, tint.a};
    // Written as a negation so that an alpha that is not a number is refused too.
    if (mesh.vertices.empty() || mesh.indices.size() < 3 || !(tint.a > 0)) return;
    const Texture* texture = paint.sprite ? paint.sprite->TextureFor(1).get() : paint.texture.get();
    // A sprite without a texture draws nothing, while a paint with neither is plain colour and
    // goes on.
    if (texture ? texture->Width() < 1 || texture->Height() < 1 : paint.sprite != nullptr) return;

    Item item;
    const auto firstPoint = static_cast<std::uint32_t>(points.size());
    points.reserve(firstPoint + mesh.vertices.size());
    const Color firstColor = mesh.vertices.front().color;
    const Color32 first = Premultiplied(firstColor * tint);
    bool visible = first.a > 0;
    item.opaque = first.a == 255 && !paint.glyphs && (!texture || texture->IsOpaque());
    for (const Vertex& vertex : mesh.vertices) {
        Point& point = points.emplace_back(Point{toScreen.Apply(vertex.position), vertex.uv, first});
        // The point already holds the first vertex's colour, so only vertices that differ need
        // work.
        if (vertex.color == firstColor) continue;
        const Color32 color = point.color = Premultiplied(vertex.color * tint);
        visible |= color.a > 0;
        item.opaque &= color.a == 255;
        item.oneColor &= color == first;
    }
    const auto added = std::span(points).subspan(firstPoint);

    item.bounds = BoundsOf(added);
    item.clip = clip && viewport ? clip->Intersection(*viewport) : clip ? clip : viewport;
    Rect seen = item.clip ? item.bounds.Intersection(*item.clip) : item.bounds;
    // A list of size zero has no edges to cull against.
    if (size != Vector2()) seen = seen.Intersection(Rect::FromCorners({}, size));
    if (!visible || seen.IsEmpty()) {
        // Only points have been added so far, so cutting them off leaves the list as it was.
        // Indices and the item must therefore come after this test.
        points.resize(firstPoint);
        return;
    }

    item.paint = paint;
    item.outline = OutlineOf(mesh, added);
    if (texture) {
        item.textureVersion = texture->Version();
        item.magnification = paint.sprite
                                 ? paint.unitsPerSpritePixel * std::max(Length(toScreen.xAxis), Length(toScreen.yAxis))
                                 : PixelsPerTexel(mesh, added, texture->Size());
    }
    item.firstIndex = static_cast<std::uint32_t>(indices.size());
    item.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
    // Mesh indices count from the mesh's own first vertex: with 10 points already in the list,
    // index 2 becomes 12.
    for (std::uint32_t& index : std::span(indices).subspan(item.firstIndex)) index += firstPoint;
    items.push_back(std::move(item));
}

}  // namespace engine
