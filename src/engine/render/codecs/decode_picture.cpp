/*
 * Turns the bytes of a PNG or JPEG into an upright bitmap with a bounded longest side. The decoder
 * is picked by the first bytes, the result is shrunk if it is still too long, and the EXIF
 * orientation is applied last. That order works because a quarter turn swaps the sides without
 * changing the longer one.
 */
#include <libexif/exif-data.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/render/codecs/codecs.h"

namespace engine {
namespace {

// 1 is upright; 2 to 8 are the mirrorings and quarter turns.
int OrientationOf(const std::string& exif) {
    if (exif.empty()) return 1;
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(exif.data()), exif.size()), exif_data_unref);
    const ExifEntry* entry = data ? exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    // The entry comes from the picture's bytes, so its type and size are checked before two bytes
    // are read as a number. That number may still lie outside 1 to 8, which Upright takes as
    // upright.
    if (!entry || !entry->data || entry->format != EXIF_FORMAT_SHORT || entry->size < 2) return 1;
    return exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
}

Bitmap Upright(Bitmap stored, int orientation) {
    if (orientation < 2 || orientation > 8) return stored;
    struct Turn {
        bool swapAxes, mirrorX, mirrorY;  // the mirrorings are of the stored picture, with y up
    };
    // Indexed by orientation less 2. For 6, a stored picture of 4 by 2 becomes 2 by 4, and its
    // bottom-left pixel (0, 0) gets u = 3, v = 0 and lands at (0, 3), the top left.
    constexpr Turn kTurns[] = {{false, true, false}, {false, true, true},  {false, false, true}, {true, true, true},
                               {true, true, false},  {true, false, false}, {true, false, true}};
    const Turn turn = kTurns[orientation - 2];
    Bitmap result = turn.swapAxes ? Bitmap(stored.height, stored.width) : Bitmap(stored.width, stored.height);
    for (int y = 0; y < stored.height; ++y) {
        for (int x = 0; x < stored.width; ++x) {
            const int u = turn.mirrorX ? stored.width - 1 - x : x, v = turn.mirrorY ? stored.height - 1 - y : y;
            (turn.swapAxes ? result.At(v, u) : result.At(u, v)) = stored.At(x, y);
        }
    }
    return result;
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes, int longestSide) {
    if (longestSide < 1) return std::nullopt;
    auto picture = bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpeg(bytes, longestSide);
    if (!picture) return std::nullopt;

    Bitmap& bitmap = picture->bitmap;
    if (const int side = std::max(bitmap.width, bitmap.height); side > longestSide) {
        // Rounds to the nearest pixel but never to 0: 10000 by 1 at a longest side of 4096 gives
        // 4096 by 1. The product fits an int because the decoders refuse sides above
        // kLongestStoredSide.
        const auto scaled = [&](int length) { return std::max(1, (length * longestSide + side / 2) / side); };
        bitmap = Shrink(bitmap, scaled(bitmap.width), scaled(bitmap.height));
    }
    return Upright(std::move(bitmap), OrientationOf(picture->exif));
}

}  // namespace engine
