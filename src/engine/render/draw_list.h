#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

// How a distance-field texture becomes letters. The widths are in ems.
struct GlyphStyle {
    float dilate = 0;
    float outlineWidth = 0;
    Color outlineColor = Color::Clear();

    bool operator==(const GlyphStyle&) const = default;
};

// What a mesh is filled with: a sprite, a texture, or with neither the vertex colours alone.
struct Paint {
    SpritePtr sprite;
    // The mesh's own units that one sprite pixel covers, from which the stored size to draw is chosen.
    float unitsPerSpritePixel = 1;
    TexturePtr texture;
    std::optional<GlyphStyle> glyphs;  // set when the texture is a page of glyphs
    // The picture keeps its own colours, such as an emoji's in a coloured text: the tint gives only its alpha.
    bool ownColors = false;

    bool operator==(const Paint&) const = default;
};

// One frame's drawing in order, in screen pixels. Making one needs no graphics device and decodes nothing.
class DrawList {
public:
    struct Point {
        Vector2 position, uv;
        Color32 color;  // premultiplied

        bool operator==(const Point&) const = default;
    };

    enum class Outline : std::uint8_t { UprightQuad, TurnedQuad, Other };

    // One mesh of which something can be seen.
    struct Item {
        Paint paint;
        std::uint64_t textureVersion = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        Rect bounds;  // of the whole mesh
        std::optional<Rect> clip;
        // The screen pixels that one sprite pixel covers, or without a sprite one texel.
        float magnification = 1;
        bool oneColor = true;  // all vertices have the same
        bool opaque = false;   // every pixel that it touches is replaced
        Outline outline = Outline::Other;

        bool operator==(const Item&) const = default;
    };

    // Empties the list, keeping its memory, for a screen of that size and colour.
    void Reset(Vector2 screenSize, Color background);
    // Clips all that is added from now on; with none, only the screen's edges do.
    void SetViewport(const std::optional<Rect>& area) { viewport = area; }

    // `tint` multiplies the vertex colours; nothing is drawn outside `clip`.
    void Add(const Mesh& mesh, const Paint& paint, const Affine2& toScreen, Color tint = Color::White(),
             const std::optional<Rect>& clip = std::nullopt);

    Vector2 Size() const { return size; }
    Color Background() const { return backgroundColor; }
    const std::vector<Item>& Items() const { return items; }
    const std::vector<Point>& Points() const { return points; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

    // Equal lists give equal pictures.
    bool operator==(const DrawList&) const = default;

private:
    Vector2 size;  // none until the first Reset, and then nothing is off the screen
    Color backgroundColor = Color::Clear();
    std::optional<Rect> viewport;
    std::vector<Item> items;
    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
