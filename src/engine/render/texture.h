#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// A picture that can be drawn. It reaches the graphics device when first drawn, and is freed with its last pointer.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    // Of one channel, drawn as alpha over black: a quarter of the memory. Only the device draws it: `Pixels` is empty.
    explicit Texture(AlphaBitmap alpha);
    // Stands for a picture file, which is decoded whenever the device needs it and takes no memory otherwise.
    Texture(std::string file, Vector2Int size, bool opaque);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return {Width(), Height()}; }

    const Bitmap& Pixels() const;
    // Of one of a single channel.
    const AlphaBitmap& Alpha() const;
    // The size may change.
    void SetPixels(Bitmap pixels);
    // Replaces an area, given by its bottom-left corner. Only that area is sent to the device again. The area has the
    // texture's channels.
    void Patch(int x, int y, const Bitmap& area);
    void Patch(int x, int y, const AlphaBitmap& area);

    // From now on the pixels are let go once the device has them, and these draw them again whenever they are needed
    // once more: for another size, by a device that has lost its copies, or by a caller. They run on any thread and
    // must give what the pixels are then.
    void SetRedraw(std::function<Bitmap()> redraw);
    void SetRedraw(std::function<AlphaBitmap()> redraw);
    // Keeps the pixels in runs (see PackedBitmap) from now on, and unpacks them whenever they are needed. A change of
    // the pixels ends that.
    void KeepPacked();
    bool IsAlphaOnly() const { return alphaOnly; }
    bool CanRedraw() const { return redraw || redrawAlpha; }
    // Whether the pixels are in memory, and not only in a file or to be drawn again.
    bool HasPixels() const { return file.empty() && !(CanRedraw() && IsForgotten()); }
    // Lets go of the pixels, if they can be drawn again. The device calls it once it holds them.
    void ForgetPixels();
    // The pixels drawn again, without keeping them. Any thread.
    Bitmap Redrawn() const;
    AlphaBitmap RedrawnAlpha() const;

    // No pixel is translucent.
    bool IsOpaque() const { return opaque; }
    // Empty once the pixels are in memory.
    const std::string& File() const { return file; }
    // Nothing when the file is missing or damaged. Any thread may call it.
    std::optional<Bitmap> DecodeFile() const;

    // Rises with every change of the pixels.
    std::uint64_t Version() const { return wholeVersion + patches.size(); }
    // The box round what was patched since that version; nothing when more than that may have changed.
    std::optional<Rect> PatchedSince(std::uint64_t version) const;

private:
    void ForgetPatches();
    bool IsForgotten() const { return alphaOnly ? alpha.pixels.empty() : pixels.pixels.empty(); }
    template <typename Area, typename Target>
    void PatchInto(Target& target, int x, int y, const Area& area);

    Vector2Int size;
    bool opaque = false;
    bool alphaOnly = false;
    bool packed = false;
    mutable std::string file;
    mutable Bitmap pixels;
    mutable AlphaBitmap alpha;
    std::function<Bitmap()> redraw;
    std::function<AlphaBitmap()> redrawAlpha;
    std::uint64_t wholeVersion = 0;
    std::vector<Rect> patches;  // one for each version after wholeVersion
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
