#pragma once

#include "engine/scene/component.h"

namespace engine {

// Fades or locks its object and everything below it. Groups within groups combine.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Without it the controls still catch the pointer, but do nothing.
    bool interactable = true;
    // Without it the pointer passes through.
    bool blocksRaycasts = true;

    // Whether no group on or above the object locks it.
    static bool AllowsInteraction(const GameObject& object) {
        const auto* group = object.GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
        return !object.Parent() || AllowsInteraction(*object.Parent());
    }
};

}  // namespace engine
