#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace host {

// A resizable window in the shape of the phone's screen, with a current OpenGL ES 3.0 context. One at a time.
class Window {
public:
    // Throws std::runtime_error when there is no display or no usable GL.
    Window(const std::string& title, engine::Vector2Int screenSize);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const engine::Bitmap& icon);
    // Shows the engine's last frame. False when it was there already.
    bool Present();

    // From the coordinates of the window's events to screen pixels.
    engine::Vector2 ToScreen(engine::Vector2 point) const;
    // Where a text field takes typing, in screen pixels, so that the input method can open beside it.
    void SetTypingArea(std::optional<engine::Rect> area);

private:
    [[noreturn]] void Fail(const std::string& what);
    void Close();
    engine::Vector2Int PixelSize() const;
    // From screen pixels to the coordinates of the window's events.
    engine::Affine2 ScreenToWindow() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::optional<engine::Rect> typingArea;
};

}  // namespace host
