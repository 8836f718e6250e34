/*
 * Times libpng's simplified API on a picture in memory, and draws a repeatable picture to feed it.
 */
#include "bench/harness/plain_png.h"

#include <png.h>

#include "bench/harness/floors.h"
#include "engine/base/math.h"

namespace bench {
using namespace engine;

double PlainPngMilliseconds(const Bitmap& picture) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_RGBA};
    // As large as the encoded picture can ever get, and allocated outside the timed part.
    std::vector<png_byte> encoded(PNG_IMAGE_PNG_SIZE_MAX(image));
    const auto encode = [&] {
        // Set anew for each run, because libpng overwrites it with the length written.
        png_alloc_size_t size = encoded.size();
        if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, picture.pixels.data(), 0, nullptr))
            throw std::runtime_error(image.message);
    };
    return Median(5, [&] { return Milliseconds(encode); });
}

Bitmap SamplePicture(int width, int height) {
    constexpr int kSpacing = 230;
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        const Color sky = Lerp(Color::Hex(0xe3d7ff), Color::Hex(0xffd3e4), InverseLerp(0, height, y));
        for (int x = 0; x < width; ++x) {
            // The radius varies by cell but stays between 40 and 106, below half the spacing, so
            // no dot is cut off. The cell at column 1, row 2 gets 40 + 75 % 67 = 48, and a pixel
            // 47 from its centre is half sky, half dot.
            const float radius = 40 + (x / kSpacing * 17 + y / kSpacing * 29) % 67;
            const float distance = Length(Vector2(x % kSpacing, y % kSpacing) - kSpacing / 2.0F);
            picture.At(x, y) = Color32::From(Lerp(sky, Color::Hex(0x6fd3b5), (radius - distance) / 2));
        }
    }
    return picture;
}

}  // namespace bench
