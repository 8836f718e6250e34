/*
 * Drives real programs on a private X server the way a person at a desk would: xdotool supplies
 * mouse and keys, and the program's error output or its files on disk show what came of them. The
 * X server starts with the fixture, Start then launches a program on its display and finds the
 * window, and the tests go on from there. One test follows input, pausing and quitting in the
 * gallery scene, the other clicks through the game until a doll is stored.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <optional>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "host/window/desktop_game.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {
using engine::Format;

// A program on an X server of its own, with the X server's mouse and keyboard.
class RealWindow : public testing::Test {
protected:
    void Start(const std::string& program) {
        // With -displayfd 1 the server picks a free display itself and prints its number once it
        // takes connections, so this line also marks it as ready. An output of "5\n" becomes
        // DISPLAY=:5.
        ASSERT_TRUE(server.AwaitOutput("\n")) << server.errors;
        display = "DISPLAY=:" + server.output.substr(0, server.output.find('\n'));
        game.emplace(std::vector<std::string>{"env", display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                              "XMODIFIERS=", ProgramPath(program), "--data", folder.Path(),
                                              "--pictures", folder / "pictures"});
        ASSERT_TRUE(game->AwaitError(host::kFirstPictureShown)) << game->errors;
        std::istringstream(Xdotool("search --name ^Mirabow$")) >> window;
    }

    // The game goes before the X server it is connected to. This also runs when Start has failed,
    // where resetting an empty game does nothing.
    void TearDown() override {
        game.reset();
        kill(server.Id(), SIGTERM);
        server.Finish();
    }

    std::string Xdotool(const std::string& line) {
        std::vector<std::string> command = {"env", display, "xdotool"};
        std::istringstream words(line);
        // Words are split at white space with no quoting, so no single argument can contain a
        // space.
        for (std::string word; words >> word;) command.push_back(word);
        ChildProcess tool(command);
        EXPECT_EQ(tool.Finish(), 0) << line << ": " << tool.errors;
        return tool.output;
    }

    testing::AssertionResult Causes(const std::string& line, std::string_view fact) {
        Xdotool(line);
        return game->AwaitError(fact) ? testing::AssertionSuccess() : testing::AssertionFailure() << game->errors;
    }

    TempFolder folder;
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1000x24", "-nolisten", "tcp", "-noreset"}};
    std::string display, window;
    std::optional<ChildProcess> game;
};

TEST_F(RealWindow, FitsTheDesktopAndAnswersMouseKeysAndSignals) {
    // An ASSERT inside Start leaves only Start, so without this check the test would go on with no
    // game.
    ASSERT_NO_FATAL_FAILURE(Start("ui-gallery"));
    EXPECT_THAT(Xdotool("getwindowgeometry " + window), testing::HasSubstr("506x900"));

    // A quarter of the screen's size, with a bar of 200 pixels on either side.
    Xdotool(Format("windowmove {0} 0 0 windowsize --sync {0} 710 552 windowfocus --sync {0}", window));
    // Takes a place in the full-size scene, measured from the top: (750, 1660) becomes 200 + 187 =
    // 387 and 415 in the window.
    const auto moveTo = [](int x, int fromTop) { return Format("mousemove {} {} ", 200 + x / 4, fromTop / 4); };

    ASSERT_TRUE(Causes(moveTo(750, 1660) + "click 1", "chosen 6;"));
    ASSERT_TRUE(Causes("click --repeat 5 --delay 1 5", "scrolled;"));
    // The button is released at x 1200, far beyond the window's right edge at 710, and the slider
    // must still reach its end.
    ASSERT_TRUE(Causes(moveTo(500, 935) + "mousedown 1 mousemove 1200 240 mouseup 1", "slider 255;"));
    ASSERT_TRUE(Causes("key Escape", "back;"));
    ASSERT_TRUE(Causes(moveTo(620, 1100) + "click 1", "editing;"));
    ASSERT_TRUE(Causes("type Helo!!", "text Helo!!;"));
    // "Helo!!" loses its last letter, the cursor moves back to just after "Hel", and the l typed
    // there makes "Hello!".
    ASSERT_TRUE(Causes("key BackSpace Left Left l", "text Hello!;"));

    ASSERT_TRUE(Causes("windowunmap " + window, "paused;"));
    ASSERT_TRUE(Causes("windowmap " + window, "resumed;"));
    kill(game->Id(), SIGTERM);
    EXPECT_EQ(game->Finish(), 0) << game->errors;
    // The window was already resumed, so this order shows that quitting pauses the game first.
    EXPECT_THAT(game->errors, testing::ContainsRegex("resumed;.*paused;.*quit;"));
}

TEST_F(RealWindow, TheGameCanBeClickedThroughToANewDoll) {
    ASSERT_NO_FATAL_FAILURE(Start("mirabow"));
    Xdotool(Format("windowmove {0} 0 0 windowsize --sync {0} 310 552 windowfocus --sync {0}", window));

    // The button that agrees to the terms, and the one that opens the studio. There, the second place adds a doll.
    const auto hasDoll = [this] {
        // The running game has its store locked, but what it has just committed can be seen in the journal.
        return engine::files::Read(folder / "progress.db-wal").value_or("").find("SlotArray") != std::string::npos;
    };
    // The clicks wait for no particular screen and simply repeat until the doll is stored. Each
    // round sleeps 0.4 seconds, so 150 rounds give a slow start at least a minute.
    for (int round = 0; round < 150 && !hasDoll(); ++round)
        Xdotool("mousemove 155 350 click 1 sleep 0.2 mousemove 155 488 click 1 sleep 0.2");
    EXPECT_TRUE(hasDoll());

    kill(game->Id(), SIGTERM);
    EXPECT_EQ(game->Finish(), 0) << game->errors;
    EXPECT_THAT(game->errors, testing::Not(testing::ContainsRegex(R"(\[(error|exception)\])")));
}

}  // namespace
