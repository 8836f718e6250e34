#pragma once

#include <cstdint>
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
    // Stands for a picture file, which is decoded whenever the device needs it and takes no memory otherwise.
    Texture(std::string file, Vector2Int size, bool opaque);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vector2 Size() const { return {Width(), Height()}; }

    const Bitmap& Pixels() const;
    // The size may change.
    void SetPixels(Bitmap pixels);
    // Replaces an area, given by its bottom-left corner. Only that area is sent to the device again.
    void Patch(int x, int y, const Bitmap& area);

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

    Vector2Int size;
    bool opaque = false;
    mutable std::string file;
    mutable Bitmap pixels;
    std::uint64_t wholeVersion = 0;
    std::vector<Rect> patches;  // one for each version after wholeVersion
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
