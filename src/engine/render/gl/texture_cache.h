#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/gl/frame_plan.h"

namespace engine::gl {

// Pixels as the device takes them.
using DevicePixels = std::variant<Bitmap, AlphaBitmap>;

// The device's copies of textures, premultiplied. Any of them can be made again from its texture's pixels, file or
// drawing, so over the budget those unused longest are dropped. Those that the window shows always stay, and so do
// those that only a drawing makes again. A lost context needs a new cache, which makes them all again as they are
// drawn.
class TextureCache {
public:
    enum class Use { Again, Once };

    explicit TextureCache(bool bgra) : bgra(bgra) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // In bytes, for what is no longer shown: enough to go back to a list without decoding its pictures again.
    std::size_t budget = 16 << 20;

    // Brings the batches' textures up to date on the device, and says for how many it did. For a single picture, which
    // may need far more than the budget, that is only the first few megabytes' worth. Each call begins a frame, unless
    // it goes on with the last one.
    std::size_t Prepare(std::span<const FramePlan::Batch> batches, Use use, bool sameFrame = false);
    // Counts these as used in this frame, where they are still here.
    void Hold(std::span<const TextureLevel> levels);
    // Whether a level of the batches last prepared is on the device. For a window, a small picture whose file is still
    // being decoded is not: it is left out of the frame and shown once it has arrived.
    bool IsReady(const TextureLevel& level) const;
    // Whether a picture left out has arrived since, so that the window must be drawn again.
    bool HasArrivals() const;
    // A level of the batches last prepared that is ready. No texture stands for plain white.
    void Bind(const TextureLevel& level) const;
    // After drawing: gets back within the budget. What was loaded for a single picture goes first.
    void Finish(Use use);
    // Frees the copies of textures that are gone, and the pixels in memory of those that can draw them again and are
    // here as they are.
    void Sweep();

    // The size of a level's copy, which may have a margin, and what takes the level's texture coordinates into it.
    static Vector2Int DeviceSize(const TextureLevel& level);
    static Vector2 CoordinateScale(const TextureLevel& level);

    std::size_t Bytes() const { return bytes; }
    std::uint64_t FilesDecoded() const { return filesDecoded; }

private:
    using Key = std::pair<const Texture*, int>;

    struct Copy {
        std::weak_ptr<Texture> source;
        unsigned name = 0;
        std::size_t bytes = 0;
        std::uint64_t version = 0;
        std::uint64_t loaded = 0, lastUsed = 0;  // frames
    };
    using Copies = std::map<Key, Copy>;
    struct Decoding {
        TextureLevel level;
        std::future<std::optional<DevicePixels>> pixels;
    };

    const TextureLevel& OrWhite(const TextureLevel& level) const { return level.texture ? level : white; }
    bool Refresh(const TextureLevel& level);
    void Load(const std::vector<const TextureLevel*>& levels);
    // Starts decoding those small pictures that can be shown late, apart from the first few, and takes out of
    // `levels` those it leaves to be shown when they arrive.
    void Defer(std::vector<const TextureLevel*>& levels);
    void TakeArrivals();
    void Upload(const TextureLevel& level, const DevicePixels& pixels);
    Copies::iterator Drop(Copies::iterator copy);
    void ForgetSentPixels();

    bool bgra;
    TextureLevel white{std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}))};
    Copies copies;
    std::map<Key, Decoding> decoding;  // for the window, on other threads
    std::size_t bytes = 0, bytesFreed = 0;
    std::uint64_t frame = 0, filesDecoded = 0;
};

}  // namespace engine::gl
