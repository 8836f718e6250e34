#pragma once

#include "engine/render/gl/context.h"
#include "engine/render/gl/kept_picture.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

// Draws lists. The running app has one, as Static<Device>(), from the first time that anything is drawn.
class Device {
public:
    Device();
    ~Device();

    // `placement` is where the list's whole screen lies in the target. Beside it, a window is black.
    void DrawToWindow(const DrawList& list, const Rect& placement, Vector2Int windowSize);
    // With straight alpha.
    Bitmap DrawToBitmap(const DrawList& list, const Rect& placement, Vector2Int size);

    TextureCache& Textures() { return textures; }

private:
    // Draws the items from `first` up to `end`. After the first, what lies under them is copied from the kept picture.
    void Draw(const DrawList& list, const Rect& placement, Vector2Int targetSize, TextureCache::Use use,
              std::size_t first = 0, std::size_t end = SIZE_MAX);
    void DrawBatch(const FramePlan::Batch& batch, Vector2Int targetSize);
    void SendGeometry();
    void WarmUp();

    Context context;
    TextureCache textures{context.HasBgra()};
    Shaders shaders;
    FramePlan plan;
    KeptPicture kept{context.HasBgra()};
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    bool hasDrawn = false;  // to a bitmap
};

}  // namespace engine::gl
