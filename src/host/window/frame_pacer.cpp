#include "host/window/frame_pacer.h"

#include <SDL.h>

#include <thread>
#include <utility>

namespace host {
namespace {
using namespace std::chrono_literals;

constexpr auto kIdleAfter = 1s;
constexpr int kIdleFrameMilliseconds = 50;
constexpr int kUsualFrameRate = 60;

}  // namespace

double FramePacer::BeginFrame() {
    const auto now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    const auto now = Clock::now();
    if (now - lastActivity > kIdleAfter) {
        WaitForEvent();
        due = Clock::now();
        return;
    }
    // A late frame is not made up for with early ones.
    due = std::max(due + Clock::duration(1s) / (framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate), now);
    std::this_thread::sleep_until(due);
}

void FramePacer::WaitForEvent() {
    SDL_WaitEventTimeout(nullptr, kIdleFrameMilliseconds);
}

}  // namespace host
