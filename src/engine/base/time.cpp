/*
 * Advances several clocks from one frame length and answers Time's queries from that shared state.
 * BeginFrame has to run before the frame's deltas are read.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <ctime>

#include "engine/base/statics.h"

namespace engine {

void Clocks::BeginFrame(double seconds) {
    constexpr double kLongestFrame = 1.0 / 3;
    // A 2 s stall at scale 0.5 adds 2 to `real`, a third to `unscaled` and a sixth to `game`.
    const double counted = std::min(seconds, kLongestFrame);
    ++frame;
    real += seconds;
    unscaled += counted;
    game += counted * scale;
    unscaledDelta = static_cast<float>(counted);
    // Fixed here for the whole frame, so a later SetTimeScale shows in the next frame's delta.
    delta = unscaledDelta * scale;
}

float Time::DeltaTime() {
    const auto& clocks = Static<Clocks>();
    return clocks.inFixedStep ? kFixedDeltaTime : clocks.delta;
}

float Time::UnscaledDeltaTime() {
    return Static<Clocks>().unscaledDelta;
}

double Time::GameTime() {
    return Static<Clocks>().game;
}

double Time::UnscaledTime() {
    return Static<Clocks>().unscaled;
}

double Time::RealtimeSinceStartup() {
    return Static<Clocks>().real;
}

std::int64_t Time::FrameCount() {
    return Static<Clocks>().frame;
}

float Time::TimeScale() {
    return Static<Clocks>().scale;
}

void Time::SetTimeScale(float scale) {
    Static<Clocks>().scale = std::max(0.0F, scale);
}

WallTime Time::Now() {
    return Static<Clocks>().wallClock();
}

std::chrono::local_seconds Time::LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    // Adding the zone's offset to the UTC seconds gives what a local clock reads.
    return std::chrono::local_seconds(std::chrono::seconds(now + local.tm_gmtoff));
}

std::chrono::nanoseconds Time::Ticks() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace engine
