#pragma once

#include <cstdint>

namespace engine {

// Tells a cache of pointers into the scenes when to look again: after any object was made, moved, reordered, switched
// on or off or destroyed, or any component was enabled or disabled.
class HierarchyWatch {
public:
    HierarchyWatch() = default;
    // The cache of a copied component points into the original: the copy has not looked yet.
    HierarchyWatch(const HierarchyWatch& /*other*/) {}
    HierarchyWatch& operator=(const HierarchyWatch&) = default;

    // Since the last call; true at the first.
    bool Changed();

private:
    std::uint64_t seen = 0;
};

}  // namespace engine
