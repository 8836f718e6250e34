#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/platform/input.h"
#include "engine/scene/game_object.h"

namespace engine {

// In screen pixels.
struct PointerEvent {
    Vector2 position, pressPosition;
    Vector2 delta;        // since the last frame
    Vector2 scrollDelta;  // in notches; positive y is away from the player
    // The object of the topmost graphic under the pointer.
    Ref<GameObject> hit;
    // Whether the pointer has gone further since the press than a tap does.
    bool moved = false;
};

// Components implement these. An event goes from the topmost graphic hit up to the nearest object with an enabled
// handler of its kind, and to every such handler on that object. A handler may destroy or deactivate anything.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that was pressed, wherever the pointer is; also when a drag takes the press from it.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same object, with no other object dragged in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Enter and exit go to the object hit and to all above it, during drags too.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    // At the press, which may yet turn out to be a tap.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    // Without it the drag begins at the first movement.
    virtual bool UsesDragThreshold() const { return true; }
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

// Of the component that has the keyboard: see EventSystem::SetFocus.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    // Gets every event of the frame, in order.
    virtual void OnKeyboardEvent(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace engine
