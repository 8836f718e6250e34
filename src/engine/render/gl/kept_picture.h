#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/draw_list.h"

namespace engine::gl {

// A texture with a framebuffer, to be drawn to.
class Offscreen {
public:
    Offscreen(Vector2Int size, bool bgra);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    Vector2Int Size() const { return size; }
    unsigned Framebuffer() const { return framebuffer; }

private:
    Vector2Int size;
    unsigned texture = 0, framebuffer = 0;
};

// The window's picture of a list's first items, kept while those items stay the same from frame to frame. Then a frame
// in which only later items change, as when one object is dragged over a full canvas, draws only those. A software
// rasteriser pays for every pixel of every item, so copying one picture costs far less than drawing what lies in it.
class KeptPicture {
public:
    struct Use {
        std::size_t items = 0;  // the list's first items that the picture shows; none if there is no picture
        bool redraw = false;    // those must be drawn to it first
    };

    explicit KeptPicture(bool bgra) : bgra(bgra) {}

    // Called once for each frame that the window shows.
    Use Next(const DrawList& list, const Rect& placement, Vector2Int windowSize);
    // Drops the picture, which the next frame draws again.
    void Forget();
    // Makes the picture the target of drawing.
    void BindForDrawing() const;
    // Into the window's framebuffer, which must be bound; only that area, in window pixels.
    void CopyToWindow(const Rect& area) const;

private:
    bool bgra;
    bool windowIsExact = false, windowChecked = false;
    DrawList last;  // the list that the window showed last
    Rect placement;
    Vector2Int windowSize;
    std::size_t items = 0;
    std::size_t lastSame = 0;  // the items that the last two lists began with alike
    std::unique_ptr<Offscreen> picture;
};

}  // namespace engine::gl
