#pragma once

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// Draws the game as it stands at the screen's full size, whatever the window, and hands out that area of it.
// What the host draws is left out. The area is rounded to whole pixels and cut to the screen.
Bitmap ReadScreen(Rect area);
Bitmap ReadScreen();

// The whole screen as the player sees it, with what the host draws.
Bitmap ReadDisplay();

}  // namespace engine
