#pragma once

#include "bake/atlas/atlas.h"
#include "bake/lettering.h"
#include "bake/wardrobe/wardrobe.h"

namespace bake {

// Renders every ATLAS/**/NAME.svg under the folder.
std::vector<Sprite> RenderPlainSprites(const fs::path& folder, const Wardrobe& wardrobe,
                                       const Translations& translations, RenderCache& cache);

}  // namespace bake
