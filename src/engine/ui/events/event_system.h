#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace engine {

class Graphic;

// Turns the pointer and the keys into calls of the handlers, before Update. There is always one.
// A press on one of the host's graphics is hidden from Input.
class EventSystem {
public:
    // While it is off only the host's canvases answer. A press in progress ends without a click.
    static bool Enabled();
    static void SetEnabled(bool value);

    // The graphic that a press there would hit now.
    static Graphic* Raycast(Vector2 screenPoint);
    // Whether that is on the target or below it.
    static bool Reaches(Vector2 screenPoint, const GameObject& target);

    // The IKeyboardHandler that gets the keys, which are hidden from Input meanwhile. A press elsewhere ends that.
    static Component* Focus();
    static void SetFocus(Component* component);

    // The engine calls it in each frame.
    static void Process();
};

// For the host: while one is enabled the game gets no keys, presses or wheel, neither as events nor from Input, and
// only canvases on SortingLayer::System answer.
class InputCapture : public Component {
public:
    // Raised on the capture that was enabled last.
    Event<> onEscape;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
