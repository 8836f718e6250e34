/*
 * Reads and writes PNG in memory with libpng, through callbacks that eat from a string view or
 * append to a string. As Reader and Writer live outside the function that calls setjmp, their
 * destructors free the library's structures after an error too. PNG starts with the top row, so
 * the rows go from the highest y down.
 */
#include <png.h>

#include <cstdint>
#include <cstring>

#include "engine/render/codecs/codecs.h"

namespace engine {
namespace {

constexpr std::uint64_t kMostPixels = 64 << 20;
constexpr std::uint64_t kBestDeflateRatio = 1032;

// The library requires that this never returns; it jumps to the setjmp in Read or Write, which
// then gives false.
[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

struct Reader {
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    static void Take(png_structp png, png_bytep out, std::size_t count) {
        auto& rest = static_cast<Reader*>(png_get_io_ptr(png))->rest;
        // Asking for more than is left ends the decoding, so a cut-off file fails instead of
        // yielding half a picture.
        if (count > rest.size()) png_error(png, "truncated");
        std::memcpy(out, rest.data(), count);
        rest.remove_prefix(count);
    }

    bool Read(StoredPicture& picture) {
        // Covers both structures: without png, the library makes no info either.
        if (!info) return false;
        if (setjmp(png_jmpbuf(png))) return false;
        png_set_read_fn(png, this, Take);
        png_set_user_limits(png, kLongestStoredSide, kLongestStoredSide);
        // Compressed text and profiles are of no use here, and can unpack to any size.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        // Has to follow the call above, from whose rule it exempts this one chunk; otherwise the
        // orientation would be lost.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, reinterpret_cast<png_const_bytep>("eXIf"), 1);
        png_read_info(png, info);

        const std::uint64_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
        if (width * height > kMostPixels) return false;
        // The row size is asked for before the conversions below, while it still describes the
        // stored pixels. What is left in rest bounds what can unpack: 1000 bytes give at most
        // 1032000.
        if (png_get_rowbytes(png, info) * height > rest.size() * kBestDeflateRatio) return false;

        // These conversions bring every colour type to four bytes a pixel: palettes and low depths
        // are expanded, 16 bits become 8, grey becomes RGB, and pixels without alpha get 255.
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        // Rows are written straight into the bitmap, so a row of any other size would overrun it
        // or leave gaps.
        if (png_get_rowbytes(png, info) != width * sizeof(Color32)) return false;

        Bitmap& bitmap = picture.bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height));
        // An interlaced picture takes seven passes over the same rows, each filling in more
        // pixels, so the bitmap must keep what earlier passes wrote. Others take one.
        for (int pass = 0; pass < passes; ++pass) {
            for (int y = bitmap.height - 1; y >= 0; --y) png_read_row(png, &bitmap.At(0, y).r, nullptr);
        }
        // The EXIF chunk may follow the pixels, so it is asked for only after the end has been
        // read.
        png_read_end(png, info);

        png_uint_32 exifSize = 0;
        png_bytep exif = nullptr;
        // PNG stores EXIF without the mark that StoredPicture promises, so it is put in front.
        if (png_get_eXIf_1(png, info, &exifSize, &exif)) picture.exif.assign(kExifMark).append(exif, exif + exifSize);
        return true;
    }

    std::string_view rest;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    // Declared after png, since members are initialised in order and this one needs it.
    png_infop info = png_create_info_struct(png);
};

struct Writer {
    ~Writer() { png_destroy_write_struct(&png, &info); }

    static void Append(png_structp png, png_bytep data, std::size_t count) {
        static_cast<Writer*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), count);
    }

    bool Write(const Bitmap& bitmap) {
        if (!info) return false;
        if (setjmp(png_jmpbuf(png))) return false;
        const bool opaque = bitmap.IsOpaque();
        png_set_write_fn(png, this, Append, [](png_structp) {});
        png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // The player waits for this. Trying every filter and packing harder gains little on flat art.
        png_set_filter(png, 0, PNG_FILTER_UP);
        png_set_compression_level(png, 4);
        png_write_info(png, info);
        // Makes the library skip the fourth byte of each pixel for RGB output. It needs the colour
        // type, so it comes after the header is written.
        if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);
        for (int y = bitmap.height - 1; y >= 0; --y) {
            png_write_row(png, &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width].r);
        }
        png_write_end(png, nullptr);
        return true;
    }

    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    png_infop info = png_create_info_struct(png);
};

}  // namespace

std::optional<StoredPicture> DecodePng(std::string_view bytes) {
    StoredPicture picture;
    if (!Reader{bytes}.Read(picture)) return std::nullopt;
    return picture;
}

std::string EncodePng(const Bitmap& bitmap) {
    Writer writer;
    // The library refuses a width or height of 0, so an empty bitmap gives an empty string.
    return writer.Write(bitmap) ? std::move(writer.bytes) : std::string();
}

}  // namespace engine
