/*
 * Shrinks pictures by averaging, and packs them in memory by their runs of equal colours. Shrink
 * adds whole numbers when both sides divide by suitable powers of two, and otherwise splits source
 * pixels between neighbouring target pixels as Shares works out. Both ways weigh colours by alpha
 * and end in Unweighted, so they round alike. The constructor of PackedBitmap and Unpacked share
 * one word format and must change together.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

// The four channels in one register: photos have millions of pixels.
using Channels = float __attribute__((vector_size(16)));

// How a source pixel is split between the target pixel it starts in and the next.
struct Share {
    int target;
    float first, second;
};

// Counts in units where a source pixel is "to" long and a target pixel "from" long, so every bound
// is a whole number. From 3 to 2, the shares are 2/3 and 0, 1/3 and 1/3, 2/3 and 0, which gives
// each target 1 in all. With "to" no larger than "from", a source pixel touches at most two
// targets.
std::vector<Share> Shares(std::int64_t from, std::int64_t to) {
    std::vector<Share> shares;
    for (std::int64_t i = 0; i < from; ++i) {
        const std::int64_t target = i * to / from;
        const std::int64_t inFirst = std::min(to, (target + 1) * from - i * to);
        const auto whole = static_cast<float>(from);
        shares.push_back(
            {static_cast<int>(target), static_cast<float>(inFirst) / whole, static_cast<float>(to - inFirst) / whole});
    }
    return shares;
}

// Colour is multiplied by alpha, so a clear pixel adds none; the 1 leaves alpha itself in the
// fourth channel.
Channels Weighted(Color32 pixel) {
    using Integers = int __attribute__((vector_size(16)));
    return __builtin_convertvector((Integers{pixel.r, pixel.g, pixel.b, 1}), Channels) * static_cast<float>(pixel.a);
}

Color32 Unweighted(Channels sum) {
    // An alpha that would round to 0 ends here, which also keeps the division below from dividing
    // by zero.
    if (sum[3] < 0.5F) return {};
    // The added half makes the cut to a byte round. For one opaque pixel of red 255 and one clear
    // pixel, red stays 255 and alpha 127.5 becomes 128.
    const Channels color = sum / sum[3] + 0.5F;
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value); };
    return {byte(color[0]), byte(color[1]), byte(color[2]), byte(sum[3] + 0.5F)};
}

// Shrinking by powers of two, up to a sixteenth in all, as pages of emoji are when first seen. There every sum that
// Shrink makes in floats is exact, so sums of whole numbers give the same pixels, several times as fast.
bool ShrinksByPowersOfTwo(const Bitmap& source, int width, int height) {
    // 256 pixels of 255 times 255 add up to 16,646,400, below 2 to the 24th, so a float holds
    // every such sum exactly.
    constexpr int kMostPixelsToOne = 256;
    if (width <= 0 || height <= 0 || source.width % width != 0 || source.height % height != 0) return false;
    const int across = source.width / width, down = source.height / height;
    // An empty source has a ratio of 0, which is no power of two, so it is refused here.
    return std::has_single_bit(static_cast<unsigned>(across)) && std::has_single_bit(static_cast<unsigned>(down)) &&
           across * down <= kMostPixelsToOne;
}

Bitmap ShrinkByPowersOfTwo(const Bitmap& source, int width, int height) {
    const int across = source.width / width, down = source.height / height;
    const float share = 1.0F / static_cast<float>(across * down);
    Bitmap result(width, height);
    std::vector<std::array<std::uint32_t, 4>> sums(width);
    for (int target = 0; target < height; ++target) {
        std::ranges::fill(sums, std::array<std::uint32_t, 4>{});
        for (int y = target * down; y < (target + 1) * down; ++y) {
            const Color32* pixel = source.pixels.data() + static_cast<std::ptrdiff_t>(y) * source.width;
            for (auto& sum : sums) {
                for (int i = 0; i < across; ++i, ++pixel) {
                    const std::uint32_t alpha = pixel->a;
                    sum[0] += pixel->r * alpha;
                    sum[1] += pixel->g * alpha;
                    sum[2] += pixel->b * alpha;
                    sum[3] += alpha;
                }
            }
        }
        Color32* out = result.pixels.data() + static_cast<std::ptrdiff_t>(target) * width;
        for (const auto& sum : sums) {
            *out++ = Unweighted(Channels{static_cast<float>(sum[0]), static_cast<float>(sum[1]),
                                         static_cast<float>(sum[2]), static_cast<float>(sum[3])} *
                                share);
        }
    }
    return result;
}

}  // namespace

namespace {

constexpr std::uint32_t kRepeat = 1U << 31;
// A repeat shorter than this is cheaper among the colours given one by one.
constexpr std::size_t kShortestRepeat = 3;

}  // namespace

// A stretch is either a count and its colours, or a count with the top bit set and one colour to
// repeat. The pixels A A A A B C become five words: repeat 4, A, 2, B, C.
PackedBitmap::PackedBitmap(const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height) {
    const auto& pixels = bitmap.pixels;
    std::size_t ownStart = 0;  // of the colours not yet written
    const auto writeOwn = [&](std::size_t end) {
        if (end == ownStart) return;
        words.push_back(static_cast<std::uint32_t>(end - ownStart));
        for (std::size_t i = ownStart; i < end; ++i) words.push_back(std::bit_cast<std::uint32_t>(pixels[i]));
    };
    for (std::size_t i = 0; i < pixels.size();) {
        // A run stops at kRepeat - 1, so its length never reaches the top bit; the rest starts a
        // new run.
        std::size_t end = i + 1;
        while (end < pixels.size() && pixels[end] == pixels[i] && end - i < kRepeat - 1) ++end;
        if (end - i >= kShortestRepeat) {
            writeOwn(i);
            words.push_back(kRepeat | static_cast<std::uint32_t>(end - i));
            words.push_back(std::bit_cast<std::uint32_t>(pixels[i]));
            ownStart = end;
        }
        // A run too short to repeat leaves ownStart alone, so its colours are written later with
        // their neighbours.
        i = end;
    }
    writeOwn(pixels.size());
    words.shrink_to_fit();
}

Bitmap PackedBitmap::Unpacked() const {
    Bitmap bitmap(width, height);
    auto out = bitmap.pixels.begin();
    for (std::size_t i = 0; i < words.size();) {
        const std::uint32_t length = words[i] & ~kRepeat;
        if (words[i++] & kRepeat) {
            out = std::fill_n(out, length, std::bit_cast<Color32>(words[i++]));
        } else {
            out = std::transform(words.begin() + static_cast<std::ptrdiff_t>(i),
                                 words.begin() + static_cast<std::ptrdiff_t>(i + length), out,
                                 [](std::uint32_t word) { return std::bit_cast<Color32>(word); });
            i += length;
        }
    }
    return bitmap;
}

AlphaBitmap::AlphaBitmap(const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height) {
    pixels.reserve(bitmap.pixels.size());
    for (const Color32 pixel : bitmap.pixels) pixels.push_back(pixel.a);
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

Bitmap Shrink(const Bitmap& source, int width, int height) {
    if (ShrinksByPowersOfTwo(source, width, height)) return ShrinkByPowersOfTwo(source, width, height);
    const auto columns = Shares(source.width, width), rows = Shares(source.height, height);
    Bitmap result(width, height);
    // The row has one slot more than the width, because the last column's second share, though 0,
    // is still added to the slot after it.
    std::vector<Channels> sums(source.width), spilled(source.width), row(width + 1);
    for (int y = 0; y < source.height; ++y) {
        const Share share = rows[y];
        const bool endsRow = y + 1 == source.height || rows[y + 1].target != share.target;
        for (int x = 0; x < source.width; ++x) {
            const Channels pixel = Weighted(source.At(x, y));
            sums[x] += pixel * share.first;
            if (endsRow) spilled[x] = pixel * share.second;
        }
        if (!endsRow) continue;

        std::ranges::fill(row, Channels{});
        for (int x = 0; x < source.width; ++x) {
            row[columns[x].target] += sums[x] * columns[x].first;
            row[columns[x].target + 1] += sums[x] * columns[x].second;
        }
        for (int x = 0; x < width; ++x) result.At(x, share.target) = Unweighted(row[x]);
        // What spilled over opens the next target row. The old sums land in spilled, which is
        // overwritten before it is read again.
        sums.swap(spilled);
    }
    return result;
}

}  // namespace engine
