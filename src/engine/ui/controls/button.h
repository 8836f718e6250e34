#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

// It needs a graphic on or below its object to catch the pointer.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (IsInteractable()) onClick.Raise();
    }
};

}  // namespace engine
