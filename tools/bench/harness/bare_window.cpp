/*
 * Opens an OpenGL ES 3.0 window through SDL and, when destroyed, hands the current context back to
 * whoever had it before. The constructor either leaves a current context or throws.
 */
#include "bench/harness/bare_window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace bench {

BareWindow::BareWindow() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // Read before the new context is made, because SDL_GL_CreateContext makes its own one
        // current.
        windowBefore = SDL_GL_GetCurrentWindow();
        contextBefore = SDL_GL_GetCurrentContext();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window = SDL_CreateWindow("Benchmark", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
    }
    if (window) context = SDL_GL_CreateContext(window);
    // A failure at any of the steps above leaves `context` null, so this one check covers them
    // all.
    if (!context) throw std::runtime_error(std::string("no GL window: ") + SDL_GetError());
}

BareWindow::~BareWindow() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    if (contextBefore) SDL_GL_MakeCurrent(windowBefore, contextBefore);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

}  // namespace bench
