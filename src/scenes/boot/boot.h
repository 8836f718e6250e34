#pragma once

#include "engine/scene/catalog.h"

namespace scenes {

// The app object and the loading screen.
void BuildBoot();
void AddAdTestTemplate(engine::Catalog& catalog);

}  // namespace scenes
