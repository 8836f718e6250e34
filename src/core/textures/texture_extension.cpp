/*
 * Renders a camera into a render texture, and copies pixels from a render texture into an ordinary
 * one. Capture borrows the camera: it swaps in the mask, target and enabled state, renders, and
 * puts the old values back. Picture turns its rectangle to the bottom-left origin, clips it to the
 * source and patches what remains into the destination.
 */
#include "core/textures/texture_extension.h"

#include <utility>

namespace Varnolt::Util::TextureExtension {
namespace {

using engine::Rect;
using engine::Truncate;

void CaptureJob(engine::Camera& camera, const engine::RenderTexturePtr& texture) {
    const engine::RenderTexturePtr target = std::exchange(camera.targetTexture, texture);
    const bool enabled = camera.Enabled();
    camera.SetEnabled(true);
    camera.Render();
    camera.SetEnabled(enabled);
    camera.targetTexture = target;
}

void PictureJob(const engine::RenderTexture& src, engine::Texture& dst, Rect srcRect, int dstX, int dstY) {
    // With dst 100 high, an area at y 10 with height 20 ends at 30, so it starts at 70 from the
    // bottom.
    if (IsCoordLB) srcRect.y = dst.Size().y - std::trunc(srcRect.Max().y);
    const Rect wanted{std::trunc(srcRect.x), std::trunc(srcRect.y), std::trunc(srcRect.width),
                      std::trunc(srcRect.height)};
    const Rect area = wanted.Intersection(Rect::FromCorners({}, src.Size()));
    if (area.IsEmpty()) return;

    const engine::Bitmap whole = src.Read();
    engine::Bitmap part(Truncate(area.width), Truncate(area.height));
    const engine::Vector2Int corner = area.Min();
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) part.At(x, y) = whole.At(corner.x + x, corner.y + y);
    }
    // The patch moves by what clipping cut off: a wanted x of -5 is clipped to 0 and lands at dstX
    // + 5.
    dst.Patch(dstX + Truncate(area.x - wanted.x), dstY + Truncate(area.y - wanted.y), part);
}

}  // namespace

void Capture(const engine::RenderTexturePtr& texture, engine::Ref<engine::Camera> camera) {
    if (camera) Capture(texture, camera, camera->cullingMask);
}

void Capture(const engine::RenderTexturePtr& texture, engine::Ref<engine::Camera> camera, std::uint32_t cullingMask) {
    if (!texture || !camera) return;
    const std::uint32_t mask = std::exchange(camera->cullingMask, cullingMask);
    CaptureJob(*camera, texture);
    camera->cullingMask = mask;
}

void Picture(const engine::RenderTexturePtr& src, const engine::TexturePtr& dst, Rect srcRect, int dstX, int dstY) {
    // A destination that names a file is skipped.
    if (src && dst && dst->File().empty()) PictureJob(*src, *dst, srcRect, dstX, dstY);
}

void Picture(const engine::RenderTexturePtr& src, const engine::TexturePtr& dst, int srcX, int srcY, int dstX,
             int dstY) {
    // Tested here because the size of src is read before the other overload can test it.
    if (src) Picture(src, dst, Rect::FromCorners({srcX, srcY}, src->Size()), dstX, dstY);
}

}  // namespace Varnolt::Util::TextureExtension
