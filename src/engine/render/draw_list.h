#pragma once

#include <optional>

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

    bool operator==(const Paint&) const = default;
};

// One frame's drawing in order, in screen pixels. Making one needs no graphics device and decodes nothing.
class DrawList {
public:
    // `tint` multiplies the vertex colours; nothing is drawn outside `clip`.
    void Add(const Mesh& mesh, const Paint& paint, const Affine2& toScreen, Color tint = Color::White(),
             const std::optional<Rect>& clip = std::nullopt);
};

}  // namespace engine
