#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

// Pixels in memory: straight alpha, the bottom row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Color32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool IsOpaque() const;
    bool operator==(const Bitmap&) const = default;

    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

// One byte a pixel, the bottom row first: a picture of which only the alpha is drawn, such as a distance field.
struct AlphaBitmap {
    AlphaBitmap() = default;
    AlphaBitmap(int width, int height, std::uint8_t fill = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}
    // The alpha channel of that one.
    explicit AlphaBitmap(const Bitmap& bitmap);

    std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const AlphaBitmap&) const = default;

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// A bitmap in runs, each of one colour repeated or of colours given one by one: a small part of the memory for a
// picture of flat colours on a clear ground, and never much more than the bitmap.
struct PackedBitmap {
    PackedBitmap() = default;
    explicit PackedBitmap(const Bitmap& bitmap);
    Bitmap Unpacked() const;

    int width = 0, height = 0;
    std::vector<std::uint32_t> words;  // a run's length, its top bit set for a repeat, and then its colours
};

// Each new pixel is the mean of the area it covers, weighted by alpha. Neither side may grow.
Bitmap Shrink(const Bitmap& source, int width, int height);

// Both are empty for an empty bitmap. JPEG drops the alpha.
std::string EncodePng(const Bitmap& bitmap);
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

// A PNG or JPEG of any colour type, turned by its EXIF orientation and scaled down to `longestSide`. Nothing for bytes
// that are truncated, not a picture, or absurdly large; the size is checked before memory is taken.
std::optional<Bitmap> DecodePicture(std::string_view bytes, int longestSide = 4096);

}  // namespace engine
