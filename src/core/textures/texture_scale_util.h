#pragma once

#include "engine/render/texture.h"

namespace Varnolt::Util::TextureScaleUtil {

// Resamples the texture in place, on as many threads as the device has processors, and returns when it is done.
// A missing texture or a size below 1 logs an error and changes nothing.
void ChangeScale(const engine::TexturePtr& texture, int width, int height, bool useBilinear = true);

}  // namespace Varnolt::Util::TextureScaleUtil
