/*
 * Turns the host's queued events into one frame's pointer and key state, which the Input queries
 * then read. BeginFrame must run before a frame's queries: it clears the last frame's key presses
 * and wheel, then takes events until the pointer's button changes. What it leaves queued waits for
 * the next frame.
 */
#include "engine/platform/input.h"

#include <utility>

#include "engine/base/statics.h"

namespace engine {

void InputState::BeginFrame() {
    events.clear();
    keysDown.clear();
    wheel = {};
    changed = false;
    // A frame ends at a press or a release, so that the game sees each of them where it happened.
    while (!queued.empty() && !changed) {
        const InputEvent& event = events.emplace_back(std::move(queued.front()));
        // The reference is into events, so it outlives this pop.
        queued.pop_front();
        if (const auto* move = std::get_if<input::PointerMove>(&event)) {
            position = move->position;
        } else if (const auto* button = std::get_if<input::PointerButton>(&event)) {
            position = button->position;
            // A repeated press or release changes nothing, so it does not end the frame.
            changed = std::exchange(held, button->down) != button->down;
        } else if (const auto* turn = std::get_if<input::Wheel>(&event)) {
            wheel += turn->delta;
        } else if (const auto* touch = std::get_if<input::Fingers>(&event)) {
            fingers = touch->count;
        } else if (const auto* change = std::get_if<input::KeyChange>(&event)) {
            if (!change->down) keysHeld.erase(change->key);
            // The insert fails for a key already held, so its repeats are no new presses. A key
            // pressed and released within one frame is in keysDown but not in keysHeld.
            if (change->down && keysHeld.insert(change->key).second) keysDown.insert(change->key);
        }
    }
}

Vector2 Input::PointerPosition() {
    return Static<InputState>().position;
}

bool Input::PointerHeld() {
    const auto& state = Static<InputState>();
    return state.held && !state.pressHidden;
}

bool Input::PointerDown() {
    return Static<InputState>().changed && PointerHeld();
}

bool Input::PointerUp() {
    const auto& state = Static<InputState>();
    return state.changed && !state.held && !state.pressHidden;
}

Vector2 Input::WheelDelta() {
    return Static<InputState>().wheel;
}

int Input::TouchCount() {
    const auto& state = Static<InputState>();
    // While a hidden press is held, no finger counts, however many are down.
    return state.held && state.pressHidden ? 0 : std::max(state.fingers, state.held ? 1 : 0);
}

bool Input::KeyHeld(Key key) {
    const auto& state = Static<InputState>();
    return !state.keysHidden && state.keysHeld.contains(key);
}

bool Input::KeyDown(Key key) {
    const auto& state = Static<InputState>();
    return !state.keysHidden && state.keysDown.contains(key);
}

}  // namespace engine
