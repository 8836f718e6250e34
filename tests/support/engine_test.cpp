/*
 * Starts, steps and ends the engine under test, and gathers its log. The log outlasts restarts,
 * and linesTaken marks how far TakeErrors has read, so TearDown reports only errors that no test
 * asked for.
 */
#include "support/engine_test.h"

#include <algorithm>

void EngineTest::TearDown() {
    // Goes first, so that errors logged during shutdown are checked too.
    app.reset();
    for (std::size_t i = linesTaken; i < log.size(); ++i) {
        if (log[i].type >= engine::LogType::Error)
            ADD_FAILURE() << "Logged: " << log[i].message << "\n" << log[i].stackTrace;
    }
}

void EngineTest::StartApp() {
    // The old engine must be gone before another opens the same data folder.
    app.reset();
    engine::EngineConfig config;
    phone.Equip(config);
    config.logSink = [this](const engine::LogLine& line) { log.push_back(line); };
    // Comes last, so that a derived fixture can override the settings above.
    Configure(config);
    app = std::make_unique<engine::Engine>(std::move(config));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) app->Step(1.0 / 60);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

std::vector<std::string> EngineTest::TakeErrors() {
    std::vector<std::string> errors;
    for (; linesTaken < log.size(); ++linesTaken) {
        if (log[linesTaken].type >= engine::LogType::Error) errors.push_back(log[linesTaken].message);
    }
    return errors;
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(log, [text](const auto& line) { return line.message.find(text) != std::string::npos; });
}
