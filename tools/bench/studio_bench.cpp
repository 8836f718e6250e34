/*
 * Measures the studio at work and at rest: drags, photos, tabs, memory and idle processor use.
 * Each benchmark is registered for a single iteration and does any repeating itself, often through
 * Median, then hands its figure, a floor and a limit to Compare. The frame and photo figures come
 * from a Stage in this process, while MemoryAfterTrips reads the peak of a child process, which
 * keeps this process's own memory out of the figure.
 */
#include <SDL.h>
#include <sys/resource.h>

#include "bench/harness/canvas_drag.h"
#include "bench/harness/floors.h"
#include "bench/harness/plain_png.h"
#include "bench/harness/process_start.h"
#include "bench/harness/stage.h"
#include "bench/harness/studio_tour.h"
#include "engine/platform/application.h"
#include "engine/platform/gallery.h"
#include "engine/render/texture.h"
#include "host/window/frame_pacer.h"
#include "studio/editing/studio_object_ui_mouse.h"
#include "studio/hub/studio_manager.h"
#include "support/child_process.h"
#include "support/journey_studio.h"

namespace bench {
namespace {

using namespace engine;

void DragOnFullCanvas(benchmark::State& state) {
    CompareDragOnFullCanvas(state);
}
BENCHMARK(DragOnFullCanvas)->Iterations(1);

// From the release of the button to the notice, for the whole screen of a full canvas.
void Shutter(benchmark::State& state) {
    // Declared before the stage, so the folder is still there while the stage is torn down.
    const TempFolder photos;
    Stage stage;
    OpenFullStudio(stage, photos);
    stage.player.Tap("studio.camera");
    stage.player.Tap("capture.full");

    const auto shoot = [&stage] {
        // A notice left from the last photo would end the timed wait at once.
        stage.player.Until([] { return !drive::Find("capture.notice"); }, "the last notice to fade");
        // The press runs its frame outside the timing, which starts at the release.
        stage.player.Press("capture.shutter");
        return Milliseconds([&stage] {
            stage.player.Release();
            stage.player.Until([] { return drive::Find("capture.notice"); }, "the notice");
        });
    };
    double milliseconds = 0;
    for (auto _ : state) milliseconds = Median(5, shoot);

    // The floor encodes a picture that the shutter itself saved, so both figures are for the same
    // kind of content.
    const TexturePtr saved = Gallery::LoadImageAtPath(stage.phone.gallery->ImagePaths(Gallery::Volume::External).at(0));
    const auto encode = [&saved] { return PlainPngMilliseconds(saved->Pixels()); };
    Compare(state, Floor("libpng, that picture", "ms", [&encode] { return Median(3, encode); }), 1.5, milliseconds);
}
BENCHMARK(Shutter)->Iterations(1);

// The worst frame of each of the seven tabs opening, on a full canvas.
void ChangeTab(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        // The median is taken over whole passes: worst frames of 12, 30 and 14 ms give 14, so one
        // stray pause does not decide.
        worst = Median(3, [] {
            const TempFolder photos;
            Stage stage;
            OpenFullStudio(stage, photos);
            double worstOfAll = 0;
            for (const char* tab : {"background", "pattern", "topdeco", "sticker", "bubble", "frame", "dolls"}) {
                // Finding the tab may take many frames, so it is done before the timed ones.
                const Vector2 button(stage.player.Until(std::string("studio.tab.") + tab).GetTransform().Position());
                stage.Frame();
                // Fed straight to the app, because the player's own tap would run frames that
                // nobody times. Both events wait for the first of the 20 timed frames.
                stage.app->Feed(input::PointerButton{button, true});
                stage.app->Feed(input::PointerButton{button, false});
                worstOfAll = std::max(worstOfAll, stage.WorstFrame(20));
            }
            return worstOfAll;
        });
    }
    Compare(state, kFourLayers, 5, worst);
}
BENCHMARK(ChangeTab)->Iterations(1);

// The peak resident memory of a studio in its own window with 20 saved dolls, once every item of every tab has been
// shown.
void MemoryAfterBrowsing(benchmark::State& state) {
    // Stays empty when the tour yields no figure, and then nothing is compared.
    std::optional<double> megabytes;
    for (auto _ : state) megabytes = TourPeakMegabytes(state, "browse", kStudioBrowsed);
    if (megabytes) Compare(state, kBareWindowMemory, 2.5, *megabytes);
}
BENCHMARK(MemoryAfterBrowsing)->Iterations(1);

// The same after many trips to the customisation screen and back, beside that after the first.
void MemoryAfterTrips(benchmark::State& state) {
    double first = 0, last = 0;
    for (auto _ : state) {
        ChildProcess tour({ProgramPath("studio-tour"), "trips"});
        // After each message the tour waits for a line on its standard input, so it stands still
        // while its peak is read.
        if (!tour.AwaitError(kFirstTripDone)) return state.SkipWithError(("studio-tour: " + tour.errors).c_str());
        first = PeakMegabytes(tour.Id());
        // Ends the tour's first wait and lets the remaining trips begin.
        tour.Write("\n");
        if (!tour.AwaitError(kTripsDone)) return state.SkipWithError(("studio-tour: " + tour.errors).c_str());
        last = PeakMegabytes(tour.Id());
    }
    // A peak never falls, so this limits growth: 200 MB after the first trip allows 210 MB at the
    // end.
    Compare(state, Floor("memory after one trip", "MB", [first] { return first; }), 1.05, last);
}
BENCHMARK(MemoryAfterTrips)->Iterations(1);

// User and system time of all threads of this process together, so it can grow faster than the
// clock.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The studio left alone, paced as the desktop's window paces it, in percent of one core.
void StillStudio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kSettling = std::chrono::seconds(3), kMeasured = std::chrono::seconds(10);
    Stage stage;
    studio_setup::StoreDolls(kSavedDolls);
    studio_setup::Open(stage.player);
    stage.WorstFrame(10);

    host::FramePacer pacer;
    const auto runFor = [&](Clock::duration span) {
        for (const auto end = Clock::now() + span; Clock::now() < end;) {
            for (SDL_Event event; SDL_PollEvent(&event);) pacer.NoteActivity();
            stage.app->Step(pacer.BeginFrame());
            if (stage.Show()) pacer.NoteActivity();
            pacer.WaitForNextFrame(Application::TargetFrameRate());
        }
    };
    double percent = 0;
    for (auto _ : state) {
        // Work left over from opening the studio is done here, before the first reading.
        runFor(kSettling);
        const double before = ProcessorSeconds();
        const auto start = Clock::now();
        runFor(kMeasured);
        // Divided by the time that really passed, since the last frame can run beyond the span.
        // 0.1 s of work in 10 s is 1 percent, and the limit allows 2.
        percent = 100 * (ProcessorSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
    }
    Compare(state, Floor("one core", "%", [] { return 100.0; }), 0.02, percent);
}
BENCHMARK(StillStudio)->Iterations(1);

}  // namespace
}  // namespace bench
