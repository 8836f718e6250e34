#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace GameStudio {

// A grip that goes wherever it is dragged.
class StudioObjectScalerHandle : public engine::Component, public engine::IDragHandler {
public:
    // Where it belongs, if it may be shown elsewhere to stay within reach. A drag then starts from there.
    engine::Ref<engine::Transform> home;
    // With its new position.
    engine::Event<engine::Vector2> DragEvent;
    // When the finger leaves it.
    engine::Event<> DragEndEvent;

    void OnPotentialDrag(const engine::PointerEvent& /*event*/) override {
        toHome = home ? engine::Vector2(home->Position() - GetTransform().Position()) : engine::Vector2();
        if (engine::Length(toHome) < 1) toHome = {};
    }
    void OnDrag(const engine::PointerEvent& event) override {
        GetTransform().SetPosition({event.position + toHome, 0});
        DragEvent.Raise(event.position + toHome);
    }
    void OnEndDrag(const engine::PointerEvent& /*event*/) override { DragEndEvent.Raise(); }

private:
    engine::Vector2 toHome;
};

}  // namespace GameStudio
