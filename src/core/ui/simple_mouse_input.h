#pragma once

#include <functional>

#include "engine/base/math.h"

namespace Varnolt::Util {

// Follows a press of the pointer, in screen pixels. Its owner calls Update once a frame.
class SimpleMouseInput {
public:
    using Callback = std::function<void(engine::Vector3 position)>;

    // Any may be missing. The move callback comes on every held frame after the first, moved or not.
    void Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp);
    void Update();
    // Ends the press without a callback.
    void ReleaseMouse() { isPressed = false; }

    bool IsPressed() const { return isPressed; }
    engine::Vector3 FirstDownPosition() const { return firstDownPosition; }
    engine::Vector3 LastMousePosition() const { return lastMousePosition; }
    // Of the latest step, and of the whole press.
    engine::Vector3 Delta() const { return delta; }
    engine::Vector3 MoveDistance() const { return lastMousePosition - firstDownPosition; }

private:
    Callback _onMouseDown, _onMouseMove, _onMouseUp;
    engine::Vector3 firstDownPosition, lastMousePosition, delta;
    bool isPressed = false;
};

}  // namespace Varnolt::Util
