#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/services.h"
#include "engine/scene/catalog.h"

namespace engine {

struct EngineConfig {
    Catalog catalog;
    ApplicationInfo app;
    Services services;
    std::uint64_t seed = 1;
    // With none, the wall clock starts at `startTime` and follows the frames, so that a run can be repeated.
    std::function<WallTime()> wallClock;
    WallTime startTime = std::chrono::sys_days(std::chrono::year(2025) / 3 / 14) + std::chrono::hours(12);
    std::function<void(const LogLine&)> logSink;
};

// One running app. The first frame loads the catalogue's first scene.
class Engine {
public:
    // Throws std::runtime_error when the stores cannot be opened.
    explicit Engine(EngineConfig config);
    // Quits as a closed window does: pauses, tells the components, destroys the scenes and flushes the stores.
    ~Engine();

    void Feed(InputEvent event);
    // One frame, `seconds` after the last.
    void Step(double seconds);

    // No frames run between the two.
    void Pause();
    void Resume(double secondsAway);
    void SetFocused(bool focused);

    bool QuitRequested() const;

private:
    void RunFixedSteps();

    Statics statics;
    double fixedTime = 0;
};

}  // namespace engine
