#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace GameStudio {

// Keeps the outline's buttons upright and where a finger can get at them: each sits as near to its home as it can while
// on the screen, and clear of the menus and of the buttons listed before it.
class ReachableButtons : public engine::Component {
public:
    struct Entry {
        engine::Ref<engine::Transform> button, home;
    };

    std::vector<Entry> buttons;
    // They count while they are active.
    std::vector<engine::Ref<engine::Transform>> obstacles;

protected:
    void LateUpdate() override;
};

}  // namespace GameStudio
