#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// The game clock (scaled), the unscaled clock, real time and the wall clock. All in seconds.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02F;

    // Of this frame. A long stall counts as a third of a second at most; inside a fixed step, the step's length.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    static double GameTime();
    static double UnscaledTime();
    // Goes on through stalls and pauses.
    static double RealtimeSinceStartup();
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    static WallTime Now();
    // The wall clock as a calendar in the device's time zone shows it.
    static std::chrono::local_seconds LocalNow();

    // For measuring how long code takes. It is the machine's own, so nothing in the game may depend on it.
    static std::chrono::nanoseconds Ticks();
};

// The state behind Time. Only the engine's frame changes it.
struct Clocks {
    void BeginFrame(double seconds);

    std::function<WallTime()> wallClock;
    std::int64_t frame = 0;
    double game = 0, unscaled = 0, real = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    bool inFixedStep = false;
};

// Whether a clock has reached a moment, allowing for the rounding of summed frame times.
inline bool HasReached(double clock, double moment) {
    return clock + 1e-6 >= moment;
}

}  // namespace engine
