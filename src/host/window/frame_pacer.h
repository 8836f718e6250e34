#pragma once

#include <chrono>

namespace host {

// Sleeps between frames. Once nothing has been drawn or touched for a while frames come seldom, only to keep timers
// going, and any event of the window brings the next one at once, or within a few milliseconds where the video driver
// has no display.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds since the last call.
    double BeginFrame();
    // Something was drawn or touched.
    void NoteActivity() { lastActivity = Clock::now(); }
    void WaitForNextFrame(int framesPerSecond);

    static void WaitForEvent();

private:
    Clock::time_point lastFrame = Clock::now(), lastActivity = lastFrame, due = lastFrame;
};

}  // namespace host
