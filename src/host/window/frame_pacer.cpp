#include "host/window/frame_pacer.h"

#include <SDL.h>

#include <string_view>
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

// A driver with no display cannot wait for an event: SDL then looks for one every millisecond, which costs a still game
// more than its frames do. There the pacer looks every few milliseconds instead, for any event but the marker that
// SDL leaves in the queue at the end of a poll.
void FramePacer::WaitForEvent() {
    constexpr Uint32 kLookEvery = 5;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy")) {
        SDL_WaitEventTimeout(nullptr, kIdleFrameMilliseconds);
        return;
    }
    const Uint32 end = SDL_GetTicks() + kIdleFrameMilliseconds;
    for (;;) {
        SDL_PumpEvents();
        const bool arrived =
            SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) || SDL_HasEvents(SDL_POLLSENTINEL + 1, SDL_LASTEVENT);
        if (arrived || SDL_TICKS_PASSED(SDL_GetTicks(), end)) return;
        SDL_Delay(kLookEvery);
    }
}

}  // namespace host
