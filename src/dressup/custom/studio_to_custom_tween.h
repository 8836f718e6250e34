#pragma once

#include "engine/ui/image.h"

// Two ways into the customisation screen.
class StudioToCustomTween : public engine::Component {
public:
    engine::Ref<engine::Image> fade;

    // Through the transition scene.
    void ToCustom();
    // With a wipe of `fade` up the screen.
    engine::Routine ToCustomRoutine();
};
