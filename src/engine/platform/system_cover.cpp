/*
 * Counts the covers that are enabled, and tells the world when one of them changes the app's
 * focus.
 */
#include "engine/platform/system_cover.h"

#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Covers {
    int count = 0;
};

void CountCover(int change) {
    // Read before the count moves. A second cover, or one over a paused app, changes no focus and
    // so notifies nobody.
    const bool wasFocused = Application::IsFocused();
    Static<Covers>().count += change;
    if (Application::IsFocused() != wasFocused) Static<World>().NotifyFocus(!wasFocused);
}

}  // namespace

bool SystemCover::IsAnyUp() {
    return Static<Covers>().count > 0;
}

void SystemCover::OnEnable() {
    CountCover(1);
}

void SystemCover::OnDisable() {
    CountCover(-1);
}

}  // namespace engine
