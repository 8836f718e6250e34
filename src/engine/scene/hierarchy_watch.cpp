/*
 * Swaps World's current hierarchy version into the stored one and reports whether the two
 * differed.
 */
#include "engine/scene/hierarchy_watch.h"

#include "engine/base/statics.h"
#include "engine/scene/world.h"

namespace engine {

bool HierarchyWatch::Changed() {
    const std::uint64_t now = Static<World>().HierarchyVersion();
    return std::exchange(*seen, now) != now;
}

}  // namespace engine
