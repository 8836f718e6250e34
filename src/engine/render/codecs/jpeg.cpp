/*
 * Decodes and encodes JPEG in memory with libjpeg. Reader and Writer own the codec and its error
 * handler, and are created outside the function that calls setjmp, so after a failure jumps back
 * there their destructors still free the library's memory. Both go through the rows from the
 * highest y down, since JPEG stores the top row first and Bitmap the bottom row.
 */
#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>

// These need <cstdio> before them, and this order.
#include <jpeglib.h>

#include <jerror.h>

#include "engine/render/codecs/codecs.h"

namespace engine {
namespace {

constexpr std::uint64_t kMostPixels = 200 << 20;
constexpr std::uint64_t kMostPixelsPerByte = 8 * 64;  // a block of 64 takes at least a bit
constexpr long kMostWorkingMemory = 400L << 20;
constexpr int kMostScans = 100;  // each may cost a pass over the whole picture

struct Errors : jpeg_error_mgr {
    Errors() : jpeg_error_mgr() {
        jpeg_std_error(this);
        error_exit = Fail;
        // The library only warns of missing data, and makes up grey pixels for it.
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings. These two mean that data ran out, and end the
            // decoding; after other warnings it goes on.
            const int code = codec->err->msg_code;
            if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) Fail(codec);
        };
    }

    // The library requires that error_exit never returns. The cast holds because Reader and Writer
    // both point err at an Errors, and the jump needs their setjmp to have run first.
    [[noreturn]] static void Fail(j_common_ptr codec) { std::longjmp(static_cast<Errors*>(codec->err)->exit, 1); }

    std::jmp_buf exit{};
};

// Expects cyan, magenta, yellow and black in r, g, b and a. Each light is (255 - ink) * (255 -
// black) / 255, so ink 55 with black 0 gives 200. Inverted values already count light, so they are
// multiplied as they are.
void InkToColor(Bitmap& bitmap, bool inverted) {
    const int flip = inverted ? 0 : 0xff;
    for (Color32& pixel : bitmap.pixels) {
        const auto light = [flip, black = pixel.a](int ink) {
            return static_cast<std::uint8_t>((ink ^ flip) * (black ^ flip) / 255);
        };
        pixel = {light(pixel.r), light(pixel.g), light(pixel.b), 255};
    }
}

struct Reader {
    // The codec starts zeroed, so destroying it is valid even if Read fails before creating it.
    ~Reader() { jpeg_destroy_decompress(&codec); }

    static void LimitScans(j_common_ptr codec) {
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > kMostScans) Errors::Fail(codec);
    }

    bool Read(std::string_view bytes, unsigned longestSide, StoredPicture& picture) {
        // Set before the codec is created, because creation itself can report an error.
        codec.err = &errors;
        if (setjmp(errors.exit)) return false;
        jpeg_create_decompress(&codec);
        // Has to follow creation, which clears the structure apart from a few fields such as err.
        codec.progress = &progress;
        codec.mem->max_memory_to_use = kMostWorkingMemory;
        jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // Has to come before the header is read, as the library otherwise skips these segments.
        jpeg_save_markers(&codec, JPEG_APP0 + 1, 0xffff);
        jpeg_read_header(&codec, TRUE);

        const unsigned side = std::max(codec.image_width, codec.image_height);
        const std::uint64_t pixels = std::uint64_t{codec.image_width} * codec.image_height;
        // Checked on the header's numbers alone, before the bitmap is allocated. At 512 pixels a
        // byte, a file of 1000 bytes may claim at most 512000 pixels.
        if (side > kLongestStoredSide || pixels > kMostPixels || pixels > bytes.size() * kMostPixelsPerByte) {
            return false;
        }
        // Other kinds of data can share this marker, so the first segment that starts with the
        // EXIF mark is taken.
        for (auto* marker = codec.marker_list; marker && picture.exif.empty(); marker = marker->next) {
            const std::string_view data(reinterpret_cast<const char*>(marker->data), marker->data_length);
            if (data.starts_with(kExifMark)) picture.exif = data;
        }

        const bool ink = codec.jpeg_color_space == JCS_CMYK || codec.jpeg_color_space == JCS_YCCK;
        // The library does not turn ink into RGB, so ink is read as it is and converted
        // afterwards. Both formats take four bytes a pixel, which lets rows go straight into
        // Color32.
        codec.out_color_space = ink ? JCS_CMYK : JCS_EXT_RGBA;
        codec.scale_denom = 8;
        // The fewest eighths that do not fall below the wanted side, rounded up. For 1000 wanted,
        // a side of 4000 gives 2/8 and exactly 1000, while 3000 gives 3/8 and 1125, which leaves
        // the rest to Shrink.
        codec.scale_num = std::min(8U, (std::min(longestSide, side) * 8 + side - 1) / side);
        jpeg_start_decompress(&codec);

        // The output size is known only once decompression has started, as it depends on the
        // scale.
        Bitmap& bitmap = picture.bitmap =
            Bitmap(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
        for (int y = bitmap.height - 1; y >= 0; --y) {
            JSAMPROW row = &bitmap.At(0, y).r;
            jpeg_read_scanlines(&codec, &row, 1);
        }
        if (ink) InkToColor(bitmap, codec.saw_Adobe_marker);
        return true;
    }

    Errors errors;
    jpeg_progress_mgr progress{LimitScans};
    jpeg_decompress_struct codec{};
};

struct Writer : jpeg_destination_mgr {
    Writer() : jpeg_destination_mgr() {
        init_destination = [](j_compress_ptr codec) { Grow(codec); };
        empty_output_buffer = Grow;
        term_destination = [](j_compress_ptr) {};
    }
    ~Writer() { jpeg_destroy_compress(&codec); }

    // Called at the start and whenever the buffer is full, so all bytes so far count as used. The
    // size goes 4096, 12288, 28672. Resizing may move the string, so the write position is taken
    // afresh.
    static boolean Grow(j_compress_ptr codec) {
        auto& writer = *static_cast<Writer*>(codec->dest);
        const std::size_t used = writer.bytes.size();
        writer.free_in_buffer = used + 4096;
        writer.bytes.resize(used + writer.free_in_buffer);
        writer.next_output_byte = reinterpret_cast<JOCTET*>(&writer.bytes[used]);
        return TRUE;
    }

    bool Write(const Bitmap& bitmap, int quality) {
        codec.err = &errors;
        if (setjmp(errors.exit)) return false;
        jpeg_create_compress(&codec);
        codec.dest = this;
        codec.image_width = bitmap.width;
        codec.image_height = bitmap.height;
        codec.input_components = 4;
        // The fourth byte is skipped, which is how the alpha is dropped.
        codec.in_color_space = JCS_EXT_RGBX;
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        jpeg_start_compress(&codec, TRUE);
        for (int y = bitmap.height - 1; y >= 0; --y) {
            auto* row = const_cast<JSAMPROW>(&bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width].r);
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
        // Cuts off the unused tail that the last Grow left.
        bytes.resize(bytes.size() - free_in_buffer);
        return true;
    }

    std::string bytes;
    Errors errors;
    jpeg_compress_struct codec{};
};

}  // namespace

std::optional<StoredPicture> DecodeJpeg(std::string_view bytes, int longestSide) {
    StoredPicture picture;
    if (!Reader().Read(bytes, longestSide, picture)) return std::nullopt;
    return picture;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    Writer writer;
    // The library refuses a picture without pixels, so an empty bitmap ends here as an empty
    // string.
    return writer.Write(bitmap, quality) ? std::move(writer.bytes) : std::string();
}

}  // namespace engine
