/*
 * Turns SDL events into the engine's input events. TranslateInput chooses by the event's type,
 * passes keys on to TranslateKey, and returns nothing for what the game has no use for. Mouse
 * positions go through the window, which converts them to screen pixels.
 */
#include "host/window/sdl_input.h"

#include <SDL.h>

#include <memory>

#include "host/window/window.h"

namespace host {
namespace {
using namespace engine;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
    {SDLK_q, Key::Q},           {SDLK_e, Key::E},
};

// Takes ownership of the text: it is copied into the result and then freed with SDL_free. Null
// gives an empty string.
std::string TakeText(char* allocatedBySdl) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(allocatedBySdl, SDL_free);
    return text ? text.get() : "";
}

// Key codes above SDLK_DELETE (127) lie outside ASCII. A Russian layout gives 1084 for the key in
// V's place, so the place decides; Dvorak gives K there, which is 107, so that key does not paste.
bool IsPaste(const SDL_Keysym& key) {
    // On a layout without Latin letters, only the key's place says that it is V.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
    return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Tested before the table, and for the press only. The release finds neither V nor Insert in
    // the table and gives nothing.
    if (down && IsPaste(event.keysym)) return input::Typed{TakeText(SDL_GetClipboardText())};
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym) return input::KeyChange{key, down};
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return input::PointerMove{window.ToScreen({event.motion.x, event.motion.y})};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The middle button stands for three fingers, which open the ad test panel of a development build.
            if (event.button.button == SDL_BUTTON_MIDDLE)
                return input::Fingers{event.button.state == SDL_PRESSED ? 3 : 0};
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return input::PointerButton{window.ToScreen({event.button.x, event.button.y}),
                                        event.button.state == SDL_PRESSED};
        case SDL_MOUSEWHEEL: return input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // Fingers on a touchpad are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
            return input::Fingers{SDL_GetNumTouchFingers(event.tfinger.touchId)};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return input::Typed{event.text.text};
        case SDL_TEXTEDITING: return input::Composing{event.edit.text};
        // SDL sends this form when a composition is too long for the event's fixed buffer. The
        // receiver must free the text.
        case SDL_TEXTEDITING_EXT: return input::Composing{TakeText(event.editExt.text)};
        default: return std::nullopt;
    }
}

}  // namespace host
