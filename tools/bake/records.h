#pragma once

#include "bake/base/output.h"

namespace bake {

// Copies every JSON file under the folder, once it has parsed.
void BakeRecords(const fs::path& folder, Output& output);

}  // namespace bake
