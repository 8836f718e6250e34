#pragma once

#include <optional>
#include <vector>

#include "engine/ui/events/handlers.h"

namespace engine {

// Follows the pointer from frame to frame, and calls the handlers of what it hovers over, presses and drags.
class PointerRouter {
public:
    // First in each frame.
    void MoveTo(Vector2 position, GameObject* hit);
    void Press();
    void Drag();
    void Release();
    // Ends a press without a click.
    void Cancel();
    void Scroll(Vector2 notches);

private:
    struct Touch {
        Ref<GameObject> pressed, clicked, dragged;
        bool dragging = false;
    };

    void Hover(GameObject* hit);

    PointerEvent event;
    std::vector<Ref<GameObject>> hovered;  // from the object hit upward
    std::optional<Touch> touch;
};

}  // namespace engine
