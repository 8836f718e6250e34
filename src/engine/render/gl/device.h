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
    // Builds, for the window, every program in each way that frames use it, and sends these textures, so that the
    // first frame to need one does not wait for the driver. Nothing that it draws is left to be seen.
    void WarmUpWindow(Vector2Int windowSize, std::span<const TexturePtr> textures);
    // With straight alpha.
    Bitmap DrawToBitmap(const DrawList& list, const Rect& placement, Vector2Int size);

    TextureCache& Textures() { return textures; }

private:
    // The items from `first` up to `end`. After the first, what lies under them is copied from the kept picture.
    struct Part {
        std::size_t first = 0, end = SIZE_MAX;
        bool isKept = false;     // this is drawn to the kept picture, and the rest of the frame follows
        bool sameFrame = false;  // follows the kept picture, drawn in this frame
    };

    // Whether every picture was there to be drawn.
    bool Draw(const DrawList& list, const Rect& placement, Vector2Int targetSize, TextureCache::Use use,
              const Part& part);
    void DrawBatch(const FramePlan::Batch& batch, Vector2Int targetSize);
    void SendGeometry();
    void WarmUp();

    Context context;
    TextureCache textures{context.HasBgra()};
    Shaders shaders;
    FramePlan plan;
    KeptPicture kept{context.HasBgra()};
    std::vector<TextureLevel> keptLevels;  // what the kept picture shows
    // Of a side that is no power of two, as no copy on the device has one.
    TexturePtr warmUpPicture = std::make_shared<Texture>(Bitmap(3, 3));
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    bool hasDrawn = false;  // to a bitmap
};

}  // namespace engine::gl
