#pragma once

#include "bake/base/output.h"
#include "bake/wardrobe/parts.h"

namespace bake {

// Writes the catalogue, the lock table and the arm list that the game reads.
void WriteWardrobeTables(const Wardrobe& wardrobe, const Parts& parts, Output& output);

}  // namespace bake
