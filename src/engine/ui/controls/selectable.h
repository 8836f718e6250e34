#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

// Base of the controls: it tints a graphic while it is pressed or not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // By default the graphic on the same object.
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.86F, 0.86F, 0.86F, 1};
    Color disabledColor{0.8F, 0.8F, 0.8F, 0.55F};

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Whether it answers now: it is also enabled, and no canvas group locks it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPressed(bool value);

    bool interactable = true, pressed = false;
};

}  // namespace engine
