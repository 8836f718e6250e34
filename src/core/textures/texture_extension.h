#pragma once

#include <cstdint>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

// Each of these does nothing when one of its objects is missing.
namespace Varnolt::Util::TextureExtension {

// The engine draws with OpenGL ES, whose origin is at the bottom left.
inline constexpr bool IsCoordLB = true;

// Renders the camera once into the texture, and leaves the camera as it was.
void Capture(const engine::RenderTexturePtr& texture, engine::Ref<engine::Camera> camera);
void Capture(const engine::RenderTexturePtr& texture, engine::Ref<engine::Camera> camera, std::uint32_t cullingMask);

// Copies an area of `src` into `dst`, whose pixels must be in memory. The area's y counts down from the height of
// `dst`; what lies outside either picture is left out. Without a rectangle, the area runs to the far edges of `src`.
void Picture(const engine::RenderTexturePtr& src, const engine::TexturePtr& dst, engine::Rect srcRect, int dstX = 0,
             int dstY = 0);
void Picture(const engine::RenderTexturePtr& src, const engine::TexturePtr& dst, int srcX = 0, int srcY = 0,
             int dstX = 0, int dstY = 0);

}  // namespace Varnolt::Util::TextureExtension
