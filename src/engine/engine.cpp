#include "engine/engine.h"

#include <malloc.h>

#include "engine/base/culture.h"
#include "engine/base/main_thread.h"
#include "engine/base/random.h"
#include "engine/platform/device.h"
#include "engine/render/display.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

void FlushStores() {
    Preferences().Flush();
    ProgressStore().Flush();
}

std::function<WallTime()> WallClockFrom(WallTime start) {
    return [start] {
        return start + std::chrono::round<std::chrono::microseconds>(
                           std::chrono::duration<double>(Time::RealtimeSinceStartup()));
    };
}

// Pictures come and go by the megabyte. Left to itself, the allocator raises its threshold for giving a buffer a
// mapping of its own to the largest that was freed, and from then on places such buffers among small lasting ones,
// where their pages stay with the process once they are freed: every trip between scenes left it larger. With a fixed
// threshold, each large buffer goes back to the system when it is freed.
void ReturnLargeBuffersWhenFreed() {
#ifdef __GLIBC__
    constexpr int kOwnMappingFrom = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace

Engine::Engine(EngineConfig config) {
    ReturnLargeBuffersWhenFreed();
    if (config.logSink) Log::Stream().Add(Owner::None(), std::move(config.logSink));
    Static<Clocks>().wallClock = config.wallClock ? std::move(config.wallClock) : WallClockFrom(config.startTime);
    Random::Seed(config.seed);
    Static<ApplicationState>().info = std::move(config.app);
    Static<Stores>() = {std::make_unique<KeyValueStore>(Application::PersistentDataPath() + "/preferences.db"),
                        std::make_unique<KeyValueStore>(Application::PersistentDataPath() + "/progress.db")};
    Static<Services>() = std::move(config.services);
    if (const auto* device = Static<Services>().Find<Device>()) Culture::SetCurrent(Culture(device->locale));
    Static<Catalog>() = std::move(config.catalog);
    if (!Static<Catalog>().scenes.empty()) SceneManager::LoadScene(0);
}

Engine::~Engine() {
    Pause();
    Static<World>().NotifyQuit();
    Static<World>().DestroyEverything();
    // With their owners gone, this frees the routines while all that their locals may touch is still here.
    Static<Scheduler>().Resume(Scheduler::Phase::Frame);
    FlushStores();
}

void Engine::Feed(InputEvent event) {
    Static<InputState>().queued.push_back(std::move(event));
}

void Engine::Step(double seconds) {
    auto& world = Static<World>();
    auto& scheduler = Static<Scheduler>();
    Static<Clocks>().BeginFrame(seconds);

    MainThread::RunPosted();
    SceneManager::RunDueChanges();
    world.RunStart();
    RunFixedSteps();

    Static<InputState>().BeginFrame();
    EventSystem::Process();
    world.RunUpdate();

    scheduler.Resume(Scheduler::Phase::Frame);
    scheduler.RunDueCalls();
    Tween::StepAll();
    world.RunLateUpdate();
    ForceLayout();

    Display::CollectFrame();

    scheduler.Resume(Scheduler::Phase::EndOfFrame);
    world.Sweep();
}

void Engine::RunFixedSteps() {
    constexpr double kStep = 0.02;
    auto& clocks = Static<Clocks>();
    clocks.inFixedStep = true;
    for (; HasReached(clocks.game, fixedTime + kStep); fixedTime += kStep) {
        Static<World>().RunFixedUpdate();
        Static<Scheduler>().Resume(Scheduler::Phase::FixedStep);
    }
    clocks.inFixedStep = false;
}

void Engine::Pause() {
    if (std::exchange(Static<ApplicationState>().paused, true)) return;
    Static<World>().NotifyFocus(false);
    Static<World>().NotifyPause(true);
    FlushStores();
}

void Engine::Resume(double secondsAway) {
    if (!std::exchange(Static<ApplicationState>().paused, false)) return;
    Static<Clocks>().real += secondsAway;
    Static<World>().NotifyPause(false);
    Static<World>().NotifyFocus(Application::IsFocused());
}

void Engine::SetFocused(bool focused) {
    const bool before = Application::IsFocused();
    Static<ApplicationState>().focused = focused;
    if (Application::IsFocused() != before) Static<World>().NotifyFocus(focused);
}

bool Engine::QuitRequested() const {
    return Static<ApplicationState>().quitRequested;
}

}  // namespace engine
