/*
 * Plays the game without a window from a script on standard input. Launch calls Play with the
 * options; Play equips the engine from the phone, runs the script through a Driver and turns the
 * outcome into the exit status.
 */
#include <iostream>

#include "drive/script.h"
#include "host/launch/desktop_defaults.h"
#include "host/launch/launch.h"
#include "scenes/catalog.h"

namespace {

constexpr int kCommandFailed = 1, kErrorLogged = 2;

constexpr const char* kDescription = R"(Plays Mirabow with no window, by a script on standard input, one command a line:

  tap POINT, press POINT, move POINT, release
  type TEXT, back, away SECONDS
  wait SECONDS, until TARGET
  pick FILE, pick cancel
  permission grant, permission refuse, ads fill, ads empty
  shot FILE, list, store KEY

A TARGET is an object's name or a component's class name, with #N for the Nth match.
A POINT is a TARGET, or X Y in screen pixels from the bottom-left corner.
The exit status is 1 if a command failed, 2 if the game logged an error, else 0.
)";

int Play(const host::Options& options) {
    // Declared before the engine because the log sink refers to it, even while the engine is
    // destroyed.
    bool errorLogged = false;
    host::Phone phone(options);
    engine::EngineConfig config;
    phone.Equip(config);
    config.catalog = scenes::MakeCatalog();
    config.logSink = [&errorLogged](const engine::LogLine& line) {
        errorLogged |= line.type >= engine::LogType::Error;
        host::PrintLogLine(line);
    };

    auto app = std::make_unique<engine::Engine>(std::move(config));
    drive::Driver player(phone, app);
    player.Step();
    const bool allDone = drive::RunScript(player, std::cin, std::cout, std::cerr);
    // Ends the engine before the flag is read, so errors logged during shutdown count too.
    app.reset();
    // A failed command takes precedence over a logged error.
    if (!allDone) return kCommandFailed;
    return errorLogged ? kErrorLogged : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return host::Launch(argc, argv, kDescription, host::DesktopDefaults(), Play);
}
