#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

// What the host tells the app about itself.
struct ApplicationInfo {
    std::string identifier = "com.example.mirabow";
    std::string productName = "Mirabow";
    std::string version = "1.0.0";
    std::string assetsPath, dataPath, cachePath;
    Vector2Int screenSize{1242, 2208};
    Sides screenInsets;  // lost to notches and rounded corners
};

class Application {
public:
    static const std::string& Identifier();
    static const std::string& ProductName();
    static const std::string& Version();
    // The app's private folder, and one whose files the system may clear.
    static const std::string& PersistentDataPath();
    static const std::string& TemporaryCachePath();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // False while the app is paused, or something of the system's lies over it.
    static bool IsFocused();

    // Asks the host to close the app after this frame.
    static void Quit();
};

// The phone's screen, in pixels. It is not the window, which shows it scaled.
class Screen {
public:
    static int Width() { return Resolution().x; }
    static int Height() { return Resolution().y; }
    static Vector2 Size() { return Resolution(); }
    static Vector2Int Resolution();
    static Rect SafeArea();
    static bool IsFullScreen();
    static void SetResolution(int width, int height, bool fullScreen);
};

// The state behind Application and Screen, for the engine and the host.
struct ApplicationState {
    ApplicationInfo info;
    int targetFrameRate = 60;
    bool focused = true, paused = false, fullScreen = true, quitRequested = false;
};

}  // namespace engine
