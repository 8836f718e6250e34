/*
 * Serves these static calls from one shared ApplicationState, so the setters and Quit only change
 * a field there and act on nothing themselves.
 */
#include "engine/platform/application.h"

#include "engine/base/statics.h"
#include "engine/platform/system_cover.h"

namespace engine {
namespace {
ApplicationState& State() {
    return Static<ApplicationState>();
}
}  // namespace

const std::string& Application::Identifier() {
    return State().info.identifier;
}

const std::string& Application::ProductName() {
    return State().info.productName;
}

const std::string& Application::Version() {
    return State().info.version;
}

const std::string& Application::PersistentDataPath() {
    return State().info.dataPath;
}

const std::string& Application::TemporaryCachePath() {
    return State().info.cachePath;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

// Covers are counted apart from the focused flag, so the flag can be true while this is false.
bool Application::IsFocused() {
    return State().focused && !State().paused && !SystemCover::IsAnyUp();
}

void Application::Quit() {
    State().quitRequested = true;
}

Vector2Int Screen::Resolution() {
    return State().info.screenSize;
}

// With the default screen of 1242 by 2208 and only 100 lost at the top, it runs from (0, 0) to
// (1242, 2108).
Rect Screen::SafeArea() {
    const Sides& lost = State().info.screenInsets;
    return Rect::FromCorners({lost.left, lost.bottom}, Size() - Vector2(lost.right, lost.top));
}

bool Screen::IsFullScreen() {
    return State().fullScreen;
}

// A width or height below 1 becomes 1. The insets stay as they were.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    State().info.screenSize = {std::max(width, 1), std::max(height, 1)};
    State().fullScreen = fullScreen;
}

}  // namespace engine
