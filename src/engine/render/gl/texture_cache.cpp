#include "engine/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

// Needs the header above.
#include <GLES2/gl2ext.h>

#include <malloc.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <deque>
#include <future>
#include <optional>
#include <type_traits>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace engine::gl {
namespace {

void ToDeviceFormat(Bitmap& bitmap, bool bgra) {
    for (Color32& pixel : bitmap.pixels) {
        if (bgra) std::swap(pixel.r, pixel.b);
        if (pixel.a == 255) continue;
        const auto scaled = [alpha = pixel.a](unsigned value) {
            return static_cast<std::uint8_t>((value * alpha + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void ToDeviceFormat(AlphaBitmap& /*alpha*/, bool /*bgra*/) {}

GLenum FormatOf(const Bitmap& /*pixels*/, bool bgra) {
    return bgra ? GL_BGRA_EXT : GL_RGBA;
}

// Drawn as black with that alpha, which is the same premultiplied.
GLenum FormatOf(const AlphaBitmap& /*alpha*/, bool /*bgra*/) {
    return GL_ALPHA;
}

Vector2Int SizeOf(const TextureLevel& level) {
    return ((Vector2Int(level.texture->Size()) - 1) >> level.halvings) + 1;
}

// Mesa's software rasteriser builds a program anew for each sampled picture whose sides are, or are not, powers of two,
// which costs far more than a frame's drawing. So no copy has such a side: it gets a column or row more, or two,
// repeating the last, and the coordinates are scaled to match. Filtering then gives exactly what clamping to the edge
// gave.
int DeviceSide(int side) {
    while (std::has_single_bit(static_cast<unsigned>(side))) ++side;
    return side;
}

// The area of `pixels` from that corner, of that size, with the last column and row repeated beyond their edge.
template <typename Pixels>
Pixels Extended(const Pixels& pixels, Vector2Int corner, Vector2Int size) {
    Pixels area(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const int row = std::min(corner.y + y, pixels.height - 1);
        for (int x = 0; x < size.x; ++x) area.At(x, y) = pixels.At(std::min(corner.x + x, pixels.width - 1), row);
    }
    return area;
}

// The pixels at the level's size, on sides the device takes; nothing when they are so already. A texture of one
// channel is never halved (see HalvingsFor).
template <typename Pixels>
std::optional<Pixels> Resized(const Pixels& whole, const TextureLevel& level) {
    std::optional<Pixels> resized;
    if constexpr (std::is_same_v<Pixels, Bitmap>) {
        const Vector2Int size = SizeOf(level);
        if (size != Vector2Int(whole.width, whole.height)) resized = Shrink(whole, size.x, size.y);
    }
    const Pixels& shrunk = resized ? *resized : whole;
    const Vector2Int size = TextureCache::DeviceSize(level);
    if (size != Vector2Int(shrunk.width, shrunk.height)) resized = Extended(shrunk, {}, size);
    return resized;
}

template <typename Pixels>
DevicePixels ForDevice(Pixels pixels, bool bgra) {
    ToDeviceFormat(pixels, bgra);
    return pixels;
}

template <typename Pixels>
DevicePixels OwnForDevice(Pixels own, const TextureLevel& level, bool bgra) {
    std::optional<Pixels> resized = Resized(own, level);
    return ForDevice(resized ? std::move(*resized) : std::move(own), bgra);
}

// What a texture lends is copied only where it goes to the device as it is: a photo of millions of pixels that is
// shrunk is read where it lies.
template <typename Pixels>
DevicePixels LentForDevice(const Pixels& lent, const TextureLevel& level, bool bgra) {
    std::optional<Pixels> resized = Resized(lent, level);
    return resized ? ForDevice(std::move(*resized), bgra) : ForDevice(lent, bgra);
}

// The pixels in memory, or else decoded or drawn again. Nothing when the texture's file cannot be read. Any thread.
std::optional<DevicePixels> LevelPixels(const TextureLevel& level, bool bgra) {
    const Texture& texture = *level.texture;
    if (texture.IsAlphaOnly()) {
        return texture.HasPixels() ? LentForDevice(texture.Alpha(), level, bgra)
                                   : OwnForDevice(texture.RedrawnAlpha(), level, bgra);
    }
    if (!texture.File().empty()) {
        auto decoded = texture.DecodeFile();
        if (!decoded) return std::nullopt;
        return OwnForDevice(std::move(*decoded), level, bgra);
    }
    return texture.HasPixels() ? LentForDevice(texture.Pixels(), level, bgra)
                               : OwnForDevice(texture.Redrawn(), level, bgra);
}

}  // namespace

Vector2Int TextureCache::DeviceSize(const TextureLevel& level) {
    const Vector2Int size = level.texture ? SizeOf(level) : Vector2Int(1, 1);
    return {DeviceSide(size.x), DeviceSide(size.y)};
}

Vector2 TextureCache::CoordinateScale(const TextureLevel& level) {
    return level.texture ? Vector2(SizeOf(level)) / Vector2(DeviceSize(level)) : Vector2(1);
}

TextureCache::~TextureCache() {
    while (!copies.empty()) Drop(copies.begin());
}

std::size_t TextureCache::Prepare(std::span<const FramePlan::Batch> batches, Use use, bool sameFrame) {
    constexpr std::size_t kMostPixelsForOnce = 2 << 20;
    Sweep();
    if (!sameFrame) ++frame;
    TakeArrivals();
    std::vector<const TextureLevel*> missing;
    std::size_t count = 0, pixels = 0;
    while (count < batches.size() && (use == Use::Again || pixels < kMostPixelsForOnce)) {
        const TextureLevel& level = OrWhite(batches[count++].state.level);
        // Those already here count too. Mesa rounds a little differently according to what is drawn together, so the
        // portions of a picture must not depend on what the cache happens to hold.
        if (copies[{level.texture.get(), level.halvings}].lastUsed != frame) {
            const Vector2Int size = SizeOf(level);
            pixels += static_cast<std::size_t>(size.x) * size.y;
        }
        if (!Refresh(level)) missing.push_back(&level);
    }
    if (use == Use::Again) Defer(missing);
    if (!missing.empty()) Load(missing);
    ForgetSentPixels();
    return count;
}

bool TextureCache::IsReady(const TextureLevel& level) const {
    const auto copy = copies.find({OrWhite(level).texture.get(), level.halvings});
    return copy != copies.end() && copy->second.name != 0;
}

bool TextureCache::HasArrivals() const {
    return std::ranges::any_of(decoding, [](const auto& entry) {
        return entry.second.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

void TextureCache::Finish(Use use) {
    // Freed pictures lie scattered among live ones, where the allocator would keep their pages for good. This comes
    // first because the driver holds on to a dropped texture until it has drawn again.
    constexpr std::size_t kWorthReturning = 16 << 20;
    if (use == Use::Again && bytesFreed >= kWorthReturning) {
        bytesFreed = 0;
        malloc_trim(0);
    }

    if (use == Use::Once) {
        for (auto& [key, copy] : copies) {
            if (copy.loaded == frame) copy.lastUsed = 0;
        }
    }
    // Those that can only be drawn again, such as pages of glyphs, are bounded by their owners and would cost far more
    // to make again than a file, so they stay, unless they were loaded for a single picture.
    const auto stays = [](const Copy& copy) {
        if (copy.lastUsed == 0) return false;
        const TexturePtr source = copy.source.lock();
        return source && source->CanRedraw() && source->File().empty();
    };
    std::size_t staying = 0;
    for (const auto& [key, copy] : copies) staying += stays(copy) ? copy.bytes : 0;
    while (bytes - staying > budget) {
        auto oldest = copies.end();
        for (auto copy = copies.begin(); copy != copies.end(); ++copy) {
            if (!stays(copy->second) && (oldest == copies.end() || copy->second.lastUsed < oldest->second.lastUsed)) {
                oldest = copy;
            }
        }
        if (oldest == copies.end() || oldest->second.lastUsed == frame) break;
        Drop(oldest);
    }
}

void TextureCache::Hold(std::span<const TextureLevel> levels) {
    for (const TextureLevel& level : levels) {
        const auto copy = copies.find({OrWhite(level).texture.get(), level.halvings});
        if (copy != copies.end()) copy->second.lastUsed = frame;
    }
}

void TextureCache::Bind(const TextureLevel& level) const {
    glBindTexture(GL_TEXTURE_2D, copies.at({OrWhite(level).texture.get(), level.halvings}).name);
}

void TextureCache::Sweep() {
    for (auto copy = copies.begin(); copy != copies.end();) {
        copy = copy->second.source.expired() ? Drop(copy) : std::next(copy);
    }
    ForgetSentPixels();
}

// Only between loads, when no thread is reading them.
void TextureCache::ForgetSentPixels() {
    for (const auto& [key, copy] : copies) {
        const TexturePtr source = copy.source.lock();
        if (source && copy.name != 0 && copy.version == source->Version() && source->CanRedraw() &&
            source->HasPixels()) {
            source->ForgetPixels();
        }
    }
}

// Marks the level as used and sends what was patched. False, once a frame, if it must be loaded whole.
bool TextureCache::Refresh(const TextureLevel& level) {
    const Texture& texture = *level.texture;
    Copy& copy = copies[{&texture, level.halvings}];
    if (std::exchange(copy.lastUsed, frame) == frame) return true;
    if (copy.name == 0) return false;
    if (copy.version == texture.Version()) return true;

    const auto patched = texture.PatchedSince(copy.version);
    if (!patched || level.halvings > 0) return false;
    const Vector2Int corner = patched->Min(), reach = patched->Max(), size = texture.Size();
    const Vector2Int extra = TextureCache::DeviceSize(level) - size;
    // A patch along the last column or row reaches into the repeats beyond it.
    const Vector2Int end(reach.x == size.x ? reach.x + extra.x : reach.x,
                         reach.y == size.y ? reach.y + extra.y : reach.y);
    DevicePixels area = texture.IsAlphaOnly() ? DevicePixels(Extended(texture.Alpha(), corner, end - corner))
                                              : DevicePixels(Extended(texture.Pixels(), corner, end - corner));
    glBindTexture(GL_TEXTURE_2D, copy.name);
    std::visit(
        [&](auto& pixels) {
            ToDeviceFormat(pixels, bgra);
            const GLenum format = FormatOf(pixels, bgra);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of one channel may have any length
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.width, pixels.height, format, GL_UNSIGNED_BYTE,
                            pixels.pixels.data());
        },
        area);
    copy.version = texture.Version();
    return true;
}

// A few are decoded at a time, and each is sent and freed as it arrives.
void TextureCache::Load(const std::vector<const TextureLevel*>& levels) {
    constexpr std::size_t kMostAtOnce = 8;
    const auto launch = levels.size() == 1 ? std::launch::deferred : std::launch::async;
    std::deque<std::future<std::optional<DevicePixels>>> decoding;
    auto unstarted = levels.begin();
    for (const TextureLevel* level : levels) {
        while (unstarted != levels.end() && decoding.size() < kMostAtOnce) {
            decoding.push_back(std::async(launch, LevelPixels, std::cref(**unstarted++), bgra));
        }
        auto pixels = decoding.front().get();
        decoding.pop_front();

        const std::string& file = level->texture->File();
        if (!file.empty()) ++filesDecoded;
        if (!pixels) {
            Log::Error(Format("Cannot read the picture {}", file));
            pixels = DevicePixels(Bitmap(1, 1));
        }
        Upload(*level, *pixels);
    }
}

// A list that opens shows many small pictures at once, and decoding them all would hold up its first frame far longer
// than drawing it. The first is waited for, so that a frame that needs one shows it; the rest follow a frame or two
// later. Larger pictures, which are seen missing, are always waited for.
void TextureCache::Defer(std::vector<const TextureLevel*>& levels) {
    constexpr int kMostPixelsShownLate = 320 * 320;
    constexpr int kWaitedForInAFrame = 1;
    int waitedFor = 0;
    std::erase_if(levels, [&](const TextureLevel* level) {
        if (level->texture->File().empty()) return false;
        const Vector2Int size = SizeOf(*level);
        if (size.x * size.y > kMostPixelsShownLate) return false;
        const Key key{level->texture.get(), level->halvings};
        if (decoding.contains(key)) return true;
        if (waitedFor++ < kWaitedForInAFrame) return false;
        decoding.emplace(key, Decoding{*level, std::async(std::launch::async, [level = *level, bgra = bgra] {
                                           return LevelPixels(level, bgra);
                                       })});
        return true;
    });
}

void TextureCache::TakeArrivals() {
    for (auto entry = decoding.begin(); entry != decoding.end();) {
        if (entry->second.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++entry;
            continue;
        }
        const TextureLevel& level = entry->second.level;
        auto pixels = entry->second.pixels.get();
        ++filesDecoded;
        if (!pixels) {
            Log::Error(Format("Cannot read the picture {}", level.texture->File()));
            pixels = DevicePixels(Bitmap(1, 1));
        }
        copies.try_emplace(entry->first);
        Upload(level, *pixels);
        entry = decoding.erase(entry);
    }
}

void TextureCache::Upload(const TextureLevel& level, const DevicePixels& pixels) {
    Copy& copy = copies.at({level.texture.get(), level.halvings});
    if (copy.name == 0) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    bytes -= copy.bytes;
    std::visit(
        [&](const auto& image) {
            const GLenum format = FormatOf(image, bgra);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width, image.height, 0, format,
                         GL_UNSIGNED_BYTE, image.pixels.data());
            copy.bytes = image.pixels.size() * sizeof(image.pixels[0]);
        },
        pixels);
    bytes += copy.bytes;
    copy.source = level.texture;
    copy.loaded = frame;
    copy.version = level.texture->Version();
}

TextureCache::Copies::iterator TextureCache::Drop(Copies::iterator copy) {
    glDeleteTextures(1, &copy->second.name);
    bytes -= copy->second.bytes;
    bytesFreed += copy->second.bytes;
    return copies.erase(copy);
}

}  // namespace engine::gl
