/*
 * Opens an SDL window with an OpenGL ES context, shows the engine's frames in it and converts
 * between its coordinates and the screen's. The constructor's order matters: hints before
 * SDL_Init, GL attributes before the window, the window before its context. ScreenToWindow is the
 * one place where the coordinates are related; pointer events use its inverse and the typing area
 * uses it directly.
 */
#include "host/window/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/application.h"
#include "engine/render/display.h"

#ifdef __SANITIZE_ADDRESS__
// Closing the window unloads the GL driver, and the leak checker would then report what the driver's globals held.
extern "C" int dlclose(void* /*library*/) noexcept {
    // Reports success but leaves the library loaded, so its globals can still be reached.
    return 0;
}
#endif

namespace host {
namespace {
using namespace engine;

void SetHints(const std::string& title) {
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    // The engine calls EGL and GLES directly.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Leaves SIGINT and SIGTERM to the program's own handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Lets long compositions arrive whole, as SDL_TEXTEDITING_EXT, instead of cut to the event's
    // buffer.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Wayland without its folder, and EGL without a driver, would add complaints of their own to our one line.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    // The final 0 keeps a value that the environment already has.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Left to itself, SDL makes do with a driver that shows nothing.
bool FellBackToNoDisplay() {
    // Needs a successful SDL_Init first, as the name is null without a video driver. A driver
    // named in SDL_VIDEODRIVER was asked for, so it does not count as a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

// Scales the screen down, never up, to fit nine tenths of the desktop in its own shape. For a
// 1080x1920 screen and 1920x1000 of usable desktop, room is 1.6 by 0.46875; the smaller gives
// 506x900, the 0.5 being for rounding. If SDL cannot tell the bounds, 1280x720 stands.
Vector2Int SizeThatFitsTheDesktop(Vector2 screen) {
    constexpr float kShareOfDesktop = 0.9F;
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vector2 room = Vector2(desktop.w, desktop.h) * kShareOfDesktop / screen;
    return screen * std::min({room.x, room.y, 1.0F}) + 0.5F;
}

}  // namespace

Window::Window(const std::string& title, Vector2Int screenSize) {
    SetHints(title);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(std::string("cannot open a window: ") + SDL_GetError());
    if (FellBackToNoDisplay()) Fail("cannot open a window: there is no display");

    RequestGles3();
    const Vector2Int size = SizeThatFitsTheDesktop(screenSize);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail(std::string("no usable OpenGL ES 3.0: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, size.x / 4, size.y / 4);
    // SDL may begin with text input on; this matches the empty typingArea.
    SDL_StopTextInput();
}

Window::~Window() {
    Close();
}

// Closes by hand because the destructor does not run when the constructor throws. Callers put
// SDL_GetError into the message before this call, so closing cannot change it.
void Window::Fail(const std::string& what) {
    Close();
    throw std::runtime_error(what);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    auto* pixel = static_cast<Color32*>(surface->pixels);
    // SDL's rows start at the top and the bitmap's at the bottom, so the last row is copied first.
    // Rows of 32-bit pixels have no padding, so one pointer can walk through them all.
    for (int y = icon.height - 1; y >= 0; --y) {
        for (int x = 0; x < icon.width; ++x) *pixel++ = icon.At(x, y);
    }
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool Window::Present() {
    if (!Display::Draw(PixelSize())) return false;
    SDL_GL_SwapWindow(window);
    return true;
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

// Screen y runs up and window y runs down, hence the minus. With a 500x900 window of 1000x1800
// pixels filled by a 1000x1800 screen, perPixel and scale are 0.5, and screen point (100, 1800)
// becomes (50, 0), at the top edge.
Affine2 Window::ScreenToWindow() const {
    Vector2Int size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const Vector2 perPixel = Vector2(size) / Vector2(PixelSize());
    const Rect area = Display::ScreenArea(PixelSize());
    const Vector2 scale = area.Size() * perPixel / Screen::Size(), corner = area.Min() * perPixel;
    return {{scale.x, 0}, {0, -scale.y}, {corner.x, static_cast<float>(size.y) - corner.y}};
}

// Events give whole numbers; the half aims at the middle of that unit, not its corner.
Vector2 Window::ToScreen(Vector2 point) const {
    return ScreenToWindow().Inverse().Apply(point + 0.5F);
}

void Window::SetTypingArea(std::optional<Rect> area) {
    // Compared after conversion, so a field that stays put on the screen is still reported again
    // when the window changes size. Text input starts only when there was no area before.
    if (area) area = ScreenToWindow().Bounds(*area);
    if (area == typingArea) return;
    if (area) {
        const SDL_Rect box{Truncate(area->x), Truncate(area->y), Truncate(area->width), Truncate(area->height)};
        SDL_SetTextInputRect(&box);
        if (!typingArea) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    typingArea = area;
}

}  // namespace host
