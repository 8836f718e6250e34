#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The distance field of a coverage bitmap, whose rows come top first, `pitch` bytes apart. The field has `spread`
// texels more on each side and its rows also come top first. Each value is the distance from that texel's centre to
// the nearest edge, as glyph_field.h keeps it: 128 on the edge, 128 / spread more for each texel inside and as much
// less for each outside, clamped to 0 and 255. The edge runs where coverage is one half, placed within each texel from
// its coverage and the slope of its neighbours', so the field is as sharp as the bitmap allows.
std::vector<std::uint8_t> DistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread);

}  // namespace engine
