#pragma once

#include "bake/art/kit.h"
#include "bake/atlas/sheet.h"

namespace bake {

// A sample of every sized trim, print and palette colour.
Sheet KitSheet(const Kit& kit);

}  // namespace bake
