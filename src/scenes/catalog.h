#pragma once

#include "engine/scene/catalog.h"

namespace scenes {

// All the game's scenes and templates.
engine::Catalog MakeCatalog();

}  // namespace scenes
