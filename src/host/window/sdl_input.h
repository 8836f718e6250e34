#pragma once

#include <optional>

#include "engine/platform/input.h"

union SDL_Event;

namespace host {

class Window;

// What a mouse, touch or key event means to the game, if anything. SDL reports the first finger as the mouse.
std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const Window& window);

}  // namespace host
