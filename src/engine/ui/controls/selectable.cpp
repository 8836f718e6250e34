/*
 * Turns presses and the interactable flag into a tint on the target graphic; both paths end in
 * SetPressed, which stores the press and picks the colour.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    SetPressed(pressed && value);
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    SetPressed(IsInteractable());
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    SetPressed(false);
}

void Selectable::OnDisable() {
    SetPressed(false);
}

void Selectable::SetPressed(bool value) {
    pressed = value;
    // Disabled wins over pressed. Only the control's own flag counts here, so a lock by a canvas
    // group does not bring the disabled colour.
    if (targetGraphic) targetGraphic->tint = !interactable ? disabledColor : pressed ? pressedColor : Color::White();
}

}  // namespace engine
