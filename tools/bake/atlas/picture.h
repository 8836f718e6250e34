#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "bake/base/files.h"
#include "bake/base/geometry.h"

namespace bake {

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels as cairo keeps them: premultiplied 0xAARRGGBB. Copies share the pixels.
class Picture {
public:
    Picture(int width, int height);
    static Picture Load(const fs::path& png);

    // The part `area` of a drawing whose viewBox is `view`, at `density` pixels to the unit.
    static Picture Render(const std::string& svg, const Box& view, const Box& area, double density);

    int Width() const;
    int Height() const;
    std::span<std::uint32_t> Pixels() const;
    Pen NewPen() const;

    Box InkBounds() const;
    bool Opaque() const;
    Picture Halved() const;
    void DrawInto(cairo_t* pen, const Box& target) const;
    std::string ToPng() const;

private:
    explicit Picture(cairo_surface_t* owned);

    std::shared_ptr<cairo_surface_t> surface;
};

}  // namespace bake
