/*
 * Runs the app on a simulated phone and draws it into a real GL window. Timed frames go through
 * Frame, which steps the app, draws and waits for the GPU.
 */
#include "bench/harness/stage.h"

#include <GLES3/gl3.h>

#include "bench/harness/floors.h"
#include "engine/render/display.h"
#include "host/launch/launch.h"
#include "scenes/catalog.h"

namespace bench {
using namespace engine;

Stage::Stage() : Stage(scenes::MakeCatalog()) {}

Stage::Stage(Catalog catalog) {
    EngineConfig config;
    phone.Equip(config);
    config.catalog = std::move(catalog);
    config.logSink = [](const LogLine& line) {
        if (line.type >= LogType::Error) host::PrintLogLine(line);
    };
    app = std::make_unique<Engine>(std::move(config));
    Display::Draw({kWindowWidth, kWindowHeight});
    // The first drawing's one-time costs are paid here, not in a caller's first timed frame.
    Frame();
}

double Stage::Frame() {
    return Milliseconds([this] {
        player.Step();
        // Without this an unchanged frame would be skipped and cost almost nothing.
        Display::Invalidate();
        Display::Draw({kWindowWidth, kWindowHeight});
        glFinish();
    });
}

bool Stage::Show() {
    if (!Display::Draw({kWindowWidth, kWindowHeight})) return false;
    window.Swap();
    glFinish();
    return true;
}

double Stage::WorstFrame(int count) {
    double worst = 0;
    for (int i = 0; i < count; ++i) worst = std::max(worst, Frame());
    return worst;
}

}  // namespace bench
