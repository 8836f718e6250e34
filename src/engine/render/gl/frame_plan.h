#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::gl {

enum class Shader { Solid, Picture, TintedPicture, Shaded, GlyphFace, GlyphOutline, Count };

// A texture at its own size, or halved that many times.
struct TextureLevel {
    TexturePtr texture;
    int halvings = 0;

    bool operator==(const TextureLevel&) const = default;
};

// A draw list made ready for one target: what is hidden is left out, as are triangles that hold no pixel's centre, each
// picture's size is chosen, and neighbours that are drawn alike share a batch. A software rasteriser pays for every
// pixel it covers and for every triangle, so all this is about saving those.
class FramePlan {
public:
    struct State {
        Shader shader = Shader::Solid;
        TextureLevel level;
        Color32 color;  // for the shaders that take no vertex colours
        GlyphStyle glyphs;
        Rect scissor;
        bool blended = true;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    // `placement` is where the list's whole screen lies in the target, of which it may cover a part or more than all.
    // Only the items from `first` up to `end` are planned.
    void Make(const DrawList& list, const Rect& placement, Vector2 targetSize, std::size_t first = 0,
              std::size_t end = SIZE_MAX);
    // Lets go of the textures.
    void Clear();

    // In the target's pixels.
    std::vector<DrawList::Point> points;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    // Where the list's background shows; may be empty.
    Rect background;

private:
    struct Shown {
        const DrawList::Item* item;
        Rect scissor;
    };

    void FindShown(std::span<const DrawList::Item> items, const Rect& screen);
    Rect Uncovered(Rect box) const;
    State StateOf(const DrawList& list, const Shown& shown) const;
    void AddItem(const DrawList& list, const DrawList::Item& item, const State& state);
    void AddSoftEdge(const DrawList& list, const DrawList::Item& item, State state);
    void Extend(const State& state, std::uint32_t indexCount);

    Affine2 toTarget;
    std::vector<Shown> shown;  // from the back
    std::vector<Rect> covers;
};

}  // namespace engine::gl
