/*
 * Holds an on/off value and mirrors it in the check mark; a click flips it while the control is
 * interactable. SetIsOn updates the mark before it tells listeners, while Awake applies the
 * starting value without raising the event.
 */
#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Active while the toggle is on.
    Ref<GameObject> checkMark;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) {
        if (value == isOn) return;
        SetIsOnWithoutNotify(value);
        onValueChanged.Raise(value);
    }
    void SetIsOnWithoutNotify(bool value) {
        isOn = value;
        if (checkMark) checkMark->SetActive(value);
    }

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) SetIsOn(!isOn);
    }

protected:
    void Awake() override { SetIsOnWithoutNotify(isOn); }

private:
    bool isOn = false;
};

}  // namespace engine
