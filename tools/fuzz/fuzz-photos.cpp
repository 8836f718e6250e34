// Photos as the studio loads them from the gallery: PNG, and JPEG with or without EXIF.
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/codecs/codecs.h"
#include "fuzz_support.h"

namespace {
using namespace engine;
using namespace std::string_literals;

Bitmap Quarters() {
    Bitmap bitmap(6, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) bitmap.At(x, y) = {std::uint8_t(x * 40), std::uint8_t(y * 60), 90, 200};
    }
    return bitmap;
}

// A big-endian TIFF block with one entry, the orientation.
std::string Tiff(int orientation) {
    return "MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s + char(orientation) + "\0\0\0\0\0\0"s;
}

void WriteSeeds(const std::string& folder) {
    fuzz::WriteSeed(folder, "seed.png", EncodePng(Quarters()));
    fuzz::WriteSeed(folder, "seed.jpg", EncodeJpeg(Quarters(), 90));
    const std::string exif = "Exif\0\0"s + Tiff(6);
    const std::string length{char((exif.size() + 2) >> 8), char((exif.size() + 2) & 0xff)};
    fuzz::WriteSeed(folder, "seed-exif.jpg", EncodeJpeg(Quarters(), 90).insert(2, "\xff\xe1"s + length + exif));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const int longestSide : {4096, 5}) (void)DecodePicture(fuzz::Bytes(data, size), longestSide);
    return 0;
}
