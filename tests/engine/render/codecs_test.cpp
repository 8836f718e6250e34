/*
 * Checks how pictures are encoded, decoded, turned upright, shrunk and refused. The helpers build
 * the input in memory: a four-colour bitmap, a TIFF block with an orientation, and small PNG files
 * written through libpng. The tests hand these bytes to DecodePicture, or a bitmap to Shrink, and
 * compare the result with colours worked out by hand or by a slow reference sum. Row 0 of a bitmap
 * is the bottom, so the top of a picture is read at height - 1.
 */
#include <png.h>

#include <array>
#include <random>

#include "render_test.h"
#include "support/cases.h"

using namespace engine;
using namespace std::string_literals;

namespace {

// 32 x 16; red and green above, blue and white below.
Bitmap Quarters() {
    Bitmap bitmap(32, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) bitmap.At(x, y) = y >= 8 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite);
    }
    return bitmap;
}

// The s suffix keeps the zero bytes, at which a plain literal would end. The block is 26 bytes for
// every orientation, and the length field in JpegWithOrientation relies on that.
std::string TiffWithOrientation(int orientation) {
    return "MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s + static_cast<char>(orientation) + "\0\0\0\0\0\0"s;
}

std::string JpegWithOrientation(int orientation) {
    // The segment goes right after the two-byte start marker. Its length, hex 22, counts itself,
    // the six Exif bytes and the TIFF block: 2 + 6 + 26 = 34. Joined to the literal before it, the
    // E of Exif would be read as another hex digit.
    return EncodeJpeg(Quarters(), 100).insert(2, "\xff\xe1\0\x22"s + "Exif\0\0"s + TiffWithOrientation(orientation));
}

// One pixel as raw PNG bytes and the colour it must decode to. An empty exif writes no such chunk.
struct PngKind {
    int colorType, depth, interlace;
    std::string pixel;
    Color32 meaning;
    std::string exif;
};

// A column of like pixels.
std::string MakePng(PngKind kind, unsigned height = 3) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp from, png_bytep data, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(from))->append(data, data + count);
    };
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, 1, height, kind.depth, kind.colorType, kind.interlace, 0, 0);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        const png_color palette[] = {{0, 0, 0}, {10, 20, 30}};
        const png_byte alphas[] = {255, 40};
        png_set_PLTE(png, info, palette, 2);
        png_set_tRNS(png, info, alphas, 2, nullptr);
    }
    if (!kind.exif.empty()) png_set_eXIf_1(png, info, kind.exif.size(), reinterpret_cast<png_bytep>(kind.exif.data()));
    png_write_info(png, info);
    // Every row points at the same pixel bytes, so a very high column needs no full picture in
    // memory. png_write_image makes the passes of Adam7 itself.
    std::vector rows(height, reinterpret_cast<png_bytep>(kind.pixel.data()));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(Codecs, PngKeepsEveryPixel) {
    Bitmap bitmap = Quarters();
    EXPECT_EQ(DecodePicture(EncodePng(bitmap)), bitmap);
    // At alpha 4, a round trip through premultiplied colour would lose the 1, 2 and 3.
    bitmap.At(3, 4) = {1, 2, 3, 4};
    EXPECT_EQ(DecodePicture(EncodePng(bitmap)), bitmap);
    EXPECT_EQ(EncodePng({}) + EncodeJpeg({}), "");
}

TEST(Codecs, ReadsPngOfEveryColourType) {
    // Small depths fill a byte from its top: hex 80 is a set 1-bit pixel, and hex 10 is a 4-bit
    // palette index of 1. The 16-bit channel hex 1010 comes down to 16.
    const PngKind kinds[] = {
        {PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE, "\x80", kWhite},
        {PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, "\x10\x20", {16, 16, 16, 32}},
        {PNG_COLOR_TYPE_PALETTE, 4, PNG_INTERLACE_ADAM7, "\x10", {10, 20, 30, 40}},
        {PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_ADAM7, "\x10\x10\x20\x20\x30\x30", {16, 32, 48, 255}},
    };
    for (const PngKind& kind : kinds) EXPECT_EQ(DecodePicture(MakePng(kind)), Bitmap(1, 3, kind.meaning));

    PngKind turned = kinds[0];
    turned.exif = TiffWithOrientation(6);
    EXPECT_EQ(DecodePicture(MakePng(turned)), Bitmap(3, 1, kWhite));
}

TEST(Codecs, TurnsPhotosUpright) {
    // What ends up at the top left and the top right, for the orientations from 1 on. The last is not a valid one.
    const std::array<Color32, 2> tops[] = {{kRed, kGreen},   {kGreen, kRed},   {kWhite, kBlue},
                                           {kBlue, kWhite},  {kRed, kBlue},    {kBlue, kRed},
                                           {kWhite, kGreen}, {kGreen, kWhite}, {kRed, kGreen}};
    // Orientations 5 to 8 swap the sides, so the width becomes 16. For 6 the stored left side
    // becomes the top, its blue lower end first and then red. The invalid 9 leaves the picture as
    // stored.
    for (int orientation = 1; orientation <= 9; ++orientation) {
        SCOPED_TRACE(orientation);
        const auto photo = DecodePicture(JpegWithOrientation(orientation));
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->width, orientation >= 5 && orientation <= 8 ? 16 : 32);
        EXPECT_TRUE(Near(photo->At(0, photo->height - 1), tops[orientation - 1][0], 8));
        EXPECT_TRUE(Near(photo->At(photo->width - 1, photo->height - 1), tops[orientation - 1][1], 8));
    }
}

TEST(Codecs, ScalesDownToTheLongestSide) {
    for (const std::string& bytes : {EncodePng(Quarters()), EncodeJpeg(Quarters(), 100)}) {
        const auto photo = DecodePicture(bytes, 10);
        ASSERT_TRUE(photo);
        EXPECT_EQ(Vector2Int(photo->width, photo->height), Vector2Int(10, 5));
        EXPECT_TRUE(photo->IsOpaque());
        EXPECT_TRUE(Near(photo->At(0, 4), kRed, 8));
        // Row 2 of five covers source rows 6.4 to 9.6, which the border at 8 halves, so red and
        // blue mix evenly.
        EXPECT_TRUE(Near(photo->At(0, 2), {128, 0, 128, 255}, 8));
    }
    Bitmap half(2, 1);
    half.At(0, 0) = kRed;
    // The clear half lowers the alpha but must not darken the red, which a plain mean would halve.
    EXPECT_EQ(Shrink(half, 1, 1), Bitmap(1, 1, {255, 0, 0, 128}));
}

// Each new pixel is its area's mean colour, weighted by alpha, and its mean alpha, whether the sides shrink by powers
// of two, as a page of emoji does, or by other factors.
TEST(Codecs, ShrinkingTakesTheMeanOfEachArea) {
    std::mt19937 random(5);
    Bitmap source(48, 32);
    for (Color32& pixel : source.pixels) {
        const auto byte = [&random] { return static_cast<std::uint8_t>(random()); };
        const std::uint8_t alphas[] = {0, 255, byte()};
        pixel = {byte(), byte(), byte(), alphas[random() % 3]};
    }
    const Vector2Int sizes[] = {{24, 16}, {12, 8}, {3, 2}, {48, 4}, {6, 32}, {16, 32}, {48, 32}, {5, 7}};
    for (const Vector2Int& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        const Bitmap shrunk = Shrink(source, size.x, size.y);
        ASSERT_EQ(Vector2Int(shrunk.width, shrunk.height), size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The area's sums, each source pixel weighted by how much of it lies in the new one.
                std::array<double, 4> sum{};
                for (int sy = 0; sy < source.height; ++sy) {
                    for (int sx = 0; sx < source.width; ++sx) {
                        // Both sides are measured in units of which from * to make the whole, so
                        // borders are whole numbers. Shrinking 48 to 5, new pixel 0 spans 0 to 48
                        // and source pixel 9 spans 45 to 50: 3 units overlap.
                        const auto overlap = [](int from, int to, int target, int at) {
                            const double begin = static_cast<double>(at) * to, end = begin + to;
                            return std::max(
                                0.0, std::min(end, (target + 1.0) * from) - std::max(begin, target * 1.0 * from));
                        };
                        const double share = overlap(source.width, size.x, x, sx) *
                                             overlap(source.height, size.y, y, sy) /
                                             (static_cast<double>(source.width) * source.height);
                        const Color32 pixel = source.At(sx, sy);
                        const double weight = share * pixel.a;
                        sum[0] += weight * pixel.r;
                        sum[1] += weight * pixel.g;
                        sum[2] += weight * pixel.b;
                        sum[3] += weight;
                    }
                }
                // sum[3] is the mean alpha from 0 to 255. Below a half it rounds to a clear pixel,
                // and it may be zero, which must not be divided by.
                const Color32 expected =
                    sum[3] < 0.5
                        ? Color32{}
                        : Color32::From({static_cast<float>(sum[0] / sum[3] / 255),
                                         static_cast<float>(sum[1] / sum[3] / 255),
                                         static_cast<float>(sum[2] / sum[3] / 255), static_cast<float>(sum[3] / 255)});
                EXPECT_TRUE(Near(shrunk.At(x, y), expected, 1)) << x << ", " << y;
            }
        }
    }
}

TEST(Codecs, RefusesTruncatedAndAbsurdFilesAndSurvivesDamagedOnes) {
    const std::string png = EncodePng(Quarters()), jpeg = JpegWithOrientation(6);
    std::mt19937 random(1);
    for (const std::string& whole : {png, jpeg}) {
        // The longest prefix lacks three bytes. A JPEG without its last two lacks just the end
        // marker and still holds all its image data.
        for (std::size_t length = 0; length + 2 < whole.size(); ++length) {
            EXPECT_FALSE(DecodePicture(whole.substr(0, length))) << length;
        }
        // A changed byte may still leave a readable picture, so only the size limit is checked.
        for (int i = 0; i < 1000; ++i) {
            std::string damaged = whole;
            damaged[random() % damaged.size()] = static_cast<char>(random());
            if (const auto photo = DecodePicture(damaged, 20)) {
                EXPECT_LE(std::max(photo->width, photo->height), 20);
            }
        }
    }
    EXPECT_FALSE(DecodePicture(MakePng({PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, "x"}, 100'000)));
    std::string huge = jpeg;
    // Five bytes past the frame marker stand the height and width, two bytes each. Hex 3030 is
    // 12336, so the header claims about 152 million pixels.
    EXPECT_FALSE(DecodePicture(huge.replace(huge.find("\xff\xc0") + 5, 4, "\x30\x30\x30\x30")));
}

// Inputs kept from fuzzing: each is a picture of a sane size or nothing.
TEST(Codecs, KeptInputsDecodeToAPictureOrNothing) {
    const auto cases = Cases("photos");
    // Without this, a set that was not found would skip the loop.
    ASSERT_GE(cases.size(), 10U);
    int pictures = 0, refused = 0;
    for (const auto& [name, bytes] : cases) {
        for (const int longestSide : {4096, 5}) {
            const auto photo = DecodePicture(bytes, longestSide);
            ++(photo ? pictures : refused);
            if (!photo) continue;
            EXPECT_GT(std::min(photo->width, photo->height), 0) << name;
            EXPECT_LE(std::max(photo->width, photo->height), longestSide) << name;
            EXPECT_EQ(photo->pixels.size(), std::size_t(photo->width) * photo->height) << name;
        }
    }
    // The set reaches both ends of the readers.
    EXPECT_GT(pictures, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
