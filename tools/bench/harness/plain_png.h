#pragma once

#include "engine/render/bitmap.h"

namespace bench {

// What libpng takes, with its defaults, to encode that picture into memory.
double PlainPngMilliseconds(const engine::Bitmap& picture);

// Soft-edged dots on a gradient: about as hard to compress as a studio picture.
engine::Bitmap SamplePicture(int width, int height);

}  // namespace bench
