/*
 * Declares the call that adds the loading view to a catalog.
 */
#pragma once

#include "engine/scene/catalog.h"

namespace scenes {

void AddLoadingTemplate(engine::Catalog& catalog);

}  // namespace scenes
