#pragma once

#include "bake/atlas/atlas.h"

namespace bake {

// Renders every ATLAS/**/NAME.svg under the folder.
std::vector<Sprite> RenderPlainSprites(const fs::path& folder, RenderCache& cache);

}  // namespace bake
