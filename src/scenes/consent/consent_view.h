#pragma once

#include "engine/scene/catalog.h"

namespace scenes {

// The view of a first start, and the one that the settings open.
void AddConsentTemplates(engine::Catalog& catalog);

}  // namespace scenes
