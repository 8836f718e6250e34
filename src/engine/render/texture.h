#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// A picture that can be drawn. It reaches the graphics device when first drawn, and is freed with its last pointer.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    virtual ~Texture();

    int Width() const;
    int Height() const;
    Vector2 Size() const { return {Width(), Height()}; }

    const Bitmap& Pixels() const;
    // The size may change.
    void SetPixels(Bitmap pixels);
    // Replaces an area, given by its bottom-left corner. Only that area is sent to the device again.
    void Patch(int x, int y, const Bitmap& area);
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
