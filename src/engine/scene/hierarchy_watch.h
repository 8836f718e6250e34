#pragma once

#include <cstdint>

#include "engine/base/fresh.h"

namespace engine {

// Tells a cache of pointers into the scenes when to look again: after any object was made, moved, reordered, switched
// on or off or destroyed, or any component was enabled or disabled.
class HierarchyWatch {
public:
    // Since the last call; true at the first.
    bool Changed();

private:
    // The cache of a copied component points into the original: the copy has not looked yet.
    Fresh<std::uint64_t> seen;
};

}  // namespace engine
