#pragma once

#include "bake/base/output.h"

namespace bake {

// Synthesises every NAME.notes under the folder to Sounds/NAME.wav.
void BakeSounds(const fs::path& folder, Output& output);

}  // namespace bake
