/*
 * Turns the polled pointer state into a down, a move or an up callback, called once the stored
 * positions are up to date.
 */
#include "core/ui/simple_mouse_input.h"

#include "engine/platform/input.h"

namespace Varnolt::Util {

void SimpleMouseInput::Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp) {
    _onMouseDown = std::move(onMouseDown);
    _onMouseMove = std::move(onMouseMove);
    _onMouseUp = std::move(onMouseUp);
    isPressed = false;
}

void SimpleMouseInput::Update() {
    const bool begins = !isPressed;
    if (begins && !engine::Input::PointerDown()) return;

    const engine::Vector3 position(engine::Input::PointerPosition(), 0);
    // Both positions start at the pointer, so the first delta is zero whatever the last press left
    // behind.
    if (begins) firstDownPosition = lastMousePosition = position;
    delta = position - lastMousePosition;
    lastMousePosition = position;
    // The first frame counts as pressed even after a very short tap, so the up callback comes on a
    // later Update.
    isPressed = begins || engine::Input::PointerHeld();

    // A copy, since the callback may call Init.
    if (const Callback callback = begins ? _onMouseDown : isPressed ? _onMouseMove : _onMouseUp) callback(position);
}

}  // namespace Varnolt::Util
