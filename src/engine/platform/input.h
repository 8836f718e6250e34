#pragma once

#include <deque>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Escape is the phone's back key.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Q, E };

// What the host feeds the engine. Positions are screen pixels from the bottom-left corner.
namespace input {
struct PointerMove {
    Vector2 position;
};
struct PointerButton {
    Vector2 position;
    bool down;
};
// In notches; positive y is away from the player.
struct Wheel {
    Vector2 delta;
};
struct Fingers {
    int count;
};
// A held key repeats its press.
struct KeyChange {
    Key key;
    bool down;
};
// Typed, pasted, or committed by the input method.
struct Typed {
    std::string text;
};
// What the input method is still composing; empty when it has stopped.
struct Composing {
    std::string text;
};
}  // namespace input

using InputEvent = std::variant<input::PointerMove, input::PointerButton, input::Wheel, input::Fingers,
                                input::KeyChange, input::Typed, input::Composing>;

// The pointer (the mouse or the first finger) and the keys, as they stand in this frame.
class Input {
public:
    static Vector2 PointerPosition();
    static bool PointerHeld();
    // Never both in one frame: a release that comes too soon waits for the next.
    static bool PointerDown();
    static bool PointerUp();
    static Vector2 WheelDelta();
    // A held mouse button counts as one.
    static int TouchCount();

    static bool KeyHeld(Key key);
    static bool KeyDown(Key key);
};

// The state behind Input. Only the engine's frame changes it.
struct InputState {
    void BeginFrame();

    std::deque<InputEvent> queued;
    std::vector<InputEvent> events;  // of this frame
    Vector2 position, wheel;
    bool held = false, changed = false;
    int fingers = 0;
    std::set<Key> keysHeld, keysDown;
    // Set by the event system for what the host or a text field has taken.
    bool pressHidden = false, keysHidden = false;
};

}  // namespace engine
