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
Bitmap Extended(const Bitmap& pixels, Vector2Int corner, Vector2Int size) {
    Bitmap area(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        const int row = std::min(corner.y + y, pixels.height - 1);
        for (int x = 0; x < size.x; ++x) area.At(x, y) = pixels.At(std::min(corner.x + x, pixels.width - 1), row);
    }
    return area;
}

// Runs on any thread. Nothing when the texture's file cannot be read.
std::optional<Bitmap> DevicePixels(const TextureLevel& level, bool bgra) {
    const Texture& texture = *level.texture;
    std::optional<Bitmap> pixels;
    if (!texture.File().empty()) {
        pixels = texture.DecodeFile();
        if (!pixels) return std::nullopt;
    }
    if (level.halvings > 0) {
        const Vector2Int size = SizeOf(level);
        pixels = Shrink(pixels ? *pixels : texture.Pixels(), size.x, size.y);
    }
    const Vector2Int size = TextureCache::DeviceSize(level);
    if (size != Vector2Int(SizeOf(level))) {
        pixels = Extended(pixels ? *pixels : texture.Pixels(), {}, size);
    } else if (!pixels) {
        pixels = texture.Pixels();
    }
    ToDeviceFormat(*pixels, bgra);
    return pixels;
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
    while (bytes > budget) {
        const auto oldest = std::ranges::min_element(copies, {}, [](const auto& copy) { return copy.second.lastUsed; });
        if (oldest->second.lastUsed == frame) break;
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
    Bitmap area = Extended(texture.Pixels(), corner, end - corner);
    ToDeviceFormat(area, bgra);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, area.width, area.height, bgra ? GL_BGRA_EXT : GL_RGBA,
                    GL_UNSIGNED_BYTE, area.pixels.data());
    copy.version = texture.Version();
    return true;
}

// A few are decoded at a time, and each is sent and freed as it arrives.
void TextureCache::Load(const std::vector<const TextureLevel*>& levels) {
    constexpr std::size_t kMostAtOnce = 8;
    const auto launch = levels.size() == 1 ? std::launch::deferred : std::launch::async;
    std::deque<std::future<std::optional<Bitmap>>> decoding;
    auto unstarted = levels.begin();
    for (const TextureLevel* level : levels) {
        while (unstarted != levels.end() && decoding.size() < kMostAtOnce) {
            decoding.push_back(std::async(launch, DevicePixels, std::cref(**unstarted++), bgra));
        }
        auto pixels = decoding.front().get();
        decoding.pop_front();

        const std::string& file = level->texture->File();
        if (!file.empty()) ++filesDecoded;
        if (!pixels) {
            Log::Error(Format("Cannot read the picture {}", file));
            pixels = Bitmap(1, 1);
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
                                           return DevicePixels(level, bgra);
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
            pixels = Bitmap(1, 1);
        }
        copies.try_emplace(entry->first);
        Upload(level, *pixels);
        entry = decoding.erase(entry);
    }
}

void TextureCache::Upload(const TextureLevel& level, const Bitmap& pixels) {
    Copy& copy = copies.at({level.texture.get(), level.halvings});
    if (copy.name == 0) glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint format = bgra ? GL_BGRA_EXT : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, format, pixels.width, pixels.height, 0, format, GL_UNSIGNED_BYTE,
                 pixels.pixels.data());

    bytes -= copy.bytes;
    copy.bytes = pixels.pixels.size() * sizeof(Color32);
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
