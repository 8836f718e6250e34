#pragma once

struct SDL_Window;

namespace bench {

inline constexpr int kWindowWidth = 540, kWindowHeight = 960;
// What the program `bare-window` says on standard error once it has shown a picture.
inline constexpr const char* kBareWindowReady = "shown";

// An OpenGL ES 3.0 window and nothing else. Its context is current until it goes; then the one before it is again.
class BareWindow {
public:
    BareWindow();
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    void Swap();

private:
    SDL_Window *window = nullptr, *windowBefore = nullptr;
    void *context = nullptr, *contextBefore = nullptr;
};

}  // namespace bench
