#pragma once

namespace engine {

// A page of glyphs stores, in its alpha channel, the distance to the nearest edge: 0.5 on the edge, 1 at kGlyphSpread
// texels inside, 0 at as many outside.
inline constexpr int kGlyphTexelsPerEm = 64;
inline constexpr int kGlyphSpread = 10;

}  // namespace engine
