/*
 * Wraps a cairo image surface to rasterise SVG, read and write PNG, measure ink and scale
 * pictures. Pixels come in through Load or Render, are inspected as raw words by InkBounds and
 * Opaque, and are resampled by DrawInto, which Halved also uses. Alpha stays premultiplied until
 * ToPng converts it on the way out. Failed loads, renders and encodes are thrown as Error.
 */
#include "bake/atlas/picture.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <vector>

#include "bake/base/error.h"

namespace bake {
namespace {

[[noreturn]] void Throw(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw Error("{}", error->message);
}

// Undoes the premultiplication, rounding to nearest, and orders the bytes R, G, B, A. For
// 0x80400000, alpha is 128 and red is (64 * 255 + 64) / 128 = 128.
std::vector<png_byte> StraightRgba(std::span<const std::uint32_t> pixels) {
    std::vector<png_byte> bytes(pixels.size() * 4);
    auto out = bytes.begin();
    for (const std::uint32_t pixel : pixels) {
        const unsigned alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const unsigned channel = (pixel >> shift) & 255;
            *out++ = alpha == 0 || alpha == 255 ? channel : std::min(255U, (channel * 255 + alpha / 2) / alpha);
        }
        *out++ = alpha;
    }
    return bytes;
}

}  // namespace

Picture::Picture(cairo_surface_t* owned) : surface(owned, cairo_surface_destroy) {
    // The member already owns the surface here, so a throw still releases it.
    if (const auto status = cairo_surface_status(owned)) throw Error("{}", cairo_status_to_string(status));
}

Picture::Picture(int width, int height) : Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Picture Picture::Load(const fs::path& png) {
    return Naming(png.string(), [&] { return Picture(cairo_image_surface_create_from_png(png.c_str())); });
}

Picture Picture::Render(const std::string& svg, const Box& view, const Box& area, double density) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);

    // Sizes round up to whole pixels, and the scale below uses the rounded size so that `area`
    // fills the picture exactly: 10.5 units at density 1 become 11 pixels, stretched by 11 / 10.5.
    Picture picture(static_cast<int>(std::ceil(area.width * density)),
                    static_cast<int>(std::ceil(area.height * density)));
    const Pen pen = picture.NewPen();
    cairo_scale(pen.get(), picture.Width() / area.width, picture.Height() / area.height);
    // Shifts the drawing so that the corner of `area` lands on pixel 0, 0; the surface cuts off
    // what lies outside.
    const RsvgRectangle viewport{view.x - area.x, view.y - area.y, view.width, view.height};
    if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) Throw(error);
    return picture;
}

int Picture::Width() const {
    return cairo_image_surface_get_width(surface.get());
}

int Picture::Height() const {
    return cairo_image_surface_get_height(surface.get());
}

std::span<std::uint32_t> Picture::Pixels() const {
    // Cairo may hold back drawing, so it is flushed before direct access. One span covers all rows
    // because 32-bit rows have no padding.
    cairo_surface_flush(surface.get());
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
            static_cast<std::size_t>(Width()) * Height()};
}

Pen Picture::NewPen() const {
    return {cairo_create(surface.get()), cairo_destroy};
}

Box Picture::InkBounds() const {
    const auto inked = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
    Box bounds;
    for (int y = 0; y < Height(); ++y) {
        const auto row = Pixels().subspan(static_cast<std::size_t>(y) * Width(), Width());
        const auto first = std::find_if(row.begin(), row.end(), inked);
        if (first == row.end()) continue;
        // The reverse search's base() is one past the last inked pixel: ink at 2 and 5 gives first
        // 2, end 6 and width 4.
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        bounds = bounds.With({double(first - row.begin()), double(y), double(end - first), 1});
    }
    return bounds;
}

bool Picture::Opaque() const {
    return std::ranges::all_of(Pixels(), [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

// Rounds up, so 5 by 3 becomes 3 by 2 and a side of 1 stays 1.
Picture Picture::Halved() const {
    Picture half((Width() + 1) / 2, (Height() + 1) / 2);
    DrawInto(half.NewPen().get(), {0, 0, double(half.Width()), double(half.Height())});
    return half;
}

void Picture::DrawInto(cairo_t* pen, const Box& target) const {
    cairo_save(pen);
    cairo_translate(pen, target.x, target.y);
    cairo_scale(pen, target.width / Width(), target.height / Height());
    cairo_set_source_surface(pen, surface.get(), 0, 0);
    // Repeats the border pixels outwards; otherwise filtering would blend the edges with
    // transparency.
    cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
    // Bilinear sampling reads a 2 by 2 neighbourhood, which is enough down to half size; stronger
    // shrinking keeps cairo's default filter.
    if (target.width * 2 >= Width()) cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(pen, 0, 0, Width(), Height());
    cairo_fill(pen);
    cairo_restore(pen);
}

std::string Picture::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(Width()),
                    .height = static_cast<png_uint_32>(Height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound; the write replaces it with the real length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, StraightRgba(Pixels()).data(), 0, nullptr)) {
        throw Error("cannot encode a PNG: {}", image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace bake
