#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

// Shows the game in the host's window. The window's OpenGL ES 3.0 context (no depth, stencil or multisampling needed)
// must be current from before the engine's first frame until the engine is destroyed: read-backs use it too. Where no
// context is current, the first read-back makes one of its own. Without usable GL, drawing throws std::runtime_error.
class Display {
public:
    // Draws the last frame into the default framebuffer, letter-boxed, at the window's size in pixels. Swap the buffers
    // if it returns true: when neither the frame nor the size has changed, it draws nothing.
    static bool Draw(Vector2Int windowSize);
    // Makes the next Draw draw, as after the window was uncovered.
    static void Invalidate();
    static std::uint64_t FramesDrawn();

    // Where the screen lies in such a window, in whole pixels from its bottom-left corner.
    static Rect ScreenArea(Vector2Int windowSize);

    // The engine's drawing step: notes what the frame shows. Does nothing until Draw has been called.
    static void CollectFrame();
};

}  // namespace engine
