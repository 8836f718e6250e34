#pragma once

#include <memory>

#include "engine/render/draw_list.h"

namespace engine {

// A camera's off-screen target. It keeps what the camera last rendered as a draw list and draws that when it is read,
// straight at the size asked for: it takes no device memory, and a scaled copy loses no sharpness.
class RenderTexture {
public:
    // Transparent until something is rendered into it.
    RenderTexture(int width, int height) { content.Reset({width, height}, Color::Clear()); }

    int Width() const { return static_cast<int>(Size().x); }
    int Height() const { return static_cast<int>(Size().y); }
    Vector2 Size() const { return content.Size(); }

    // The whole picture, with straight alpha, stretched to that size if one is given.
    Bitmap Read() const { return Read(Width(), Height()); }
    Bitmap Read(int width, int height) const;
    // Its pixels are kept in runs once the device has them: such pictures are mostly clear.
    TexturePtr ToTexture(int width, int height) const {
        auto texture = std::make_shared<Texture>(Read(width, height));
        texture->KeepPacked();
        return texture;
    }

private:
    friend class Camera;

    DrawList content;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
