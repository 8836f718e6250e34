#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace GameStudio {

// A grip that goes wherever it is dragged.
class StudioObjectScalerHandle : public engine::Component, public engine::IDragHandler {
public:
    // With its new position.
    engine::Event<engine::Vector2> DragEvent;

    void OnDrag(const engine::PointerEvent& event) override {
        GetTransform().SetPosition({event.position, 0});
        DragEvent.Raise(event.position);
    }
};

}  // namespace GameStudio
