/*
 * Runs the built programs as child processes and checks their exit status, output and error text,
 * as a shell would see them. Start gives each one a bare environment with a temporary home, and
 * ExpectOneLineFault checks a start that must be refused. Tests that need a running program first
 * wait for a known piece of its output and only then send a signal or start a second copy.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "engine/base/files.h"
#include "engine/storage/key_value_store.h"
#include "host/window/desktop_game.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {
using testing::HasSubstr;
using Words = std::vector<std::string>;

// The built programs, with no display and a home of their own.
class ProgramsTest : public testing::Test {
protected:
    ChildProcess Start(const std::string& program, const Words& options, const Words& variables = {}) {
        // `env -i` drops the caller's whole environment, so a display, sound setup or data folder
        // of the machine cannot change a result. Only the sanitizer options are passed on, where
        // they are set.
        Words command = {"env", "-i", "HOME=" + home.Path(), "ALSOFT_DRIVERS=null"};
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) command.push_back(name + std::string("=") + value);
        }
        // For `env` a later assignment wins, so a test can override ALSOFT_DRIVERS. The
        // assignments must come before the program, as `env` takes the first word without "=" for
        // the command.
        command.insert(command.end(), variables.begin(), variables.end());
        command.push_back(ProgramPath(program));
        command.insert(command.end(), options.begin(), options.end());
        return ChildProcess(command);
    }

    static void ExpectOneLineFault(ChildProcess&& program, const std::string& words) {
        const int status = program.Finish();
        // Zero would be success, and 128 or more is how a death by signal is reported: 137 for
        // SIGKILL, which is 128 + 9.
        EXPECT_TRUE(status > 0 && status < 128) << "status " << status << " for " << words;
        EXPECT_THAT(program.errors, HasSubstr(words));
        EXPECT_EQ(std::ranges::count(program.errors, '\n'), 1) << program.errors;
        EXPECT_EQ(program.output, "");
    }

    TempFolder home;
    // Built from `home`, so it must be declared after it.
    const std::string data = home / "data";
};

// `mirabow` has no display here, yet must name the bad option: options and the data folder are
// checked before a window is tried.
TEST_F(ProgramsTest, BadOptionsAndFoldersGiveOneLine) {
    ASSERT_TRUE(engine::files::Write(home / "file", ""));
    const std::pair<Words, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--screen", "big"}, "1080x1920"},
        {{"--screen", "0x100000"}, "128 to 4096"},
        {{"--language", "../en"}, "language code"},
        {{"--region", "USA"}, "country code"},
        {{"--seed", "-3"}, "--seed"},
        {{"--data"}, "--data"},
        {{"--data", home / "file/below"}, "cannot write to the data folder"},
    };
    for (const char* program : {"mirabow", "mirabow-drive"}) {
        for (const auto& [options, words] : cases) ExpectOneLineFault(Start(program, options), words);
    }
}

TEST_F(ProgramsTest, NoDisplayOrNoGlGivesOneLine) {
    ExpectOneLineFault(Start("mirabow", {}), "there is no display");
    // An empty driver folder leaves Mesa nothing to load, while SDL's offscreen driver gets past
    // the display check.
    ExpectOneLineFault(Start("mirabow", {}, {"SDL_VIDEODRIVER=offscreen", "LIBGL_DRIVERS_PATH=" + home.Path()}),
                       "no usable OpenGL");
    ExpectOneLineFault(Start("mirabow", {}, {"SDL_VIDEODRIVER=dummy"}), "no usable OpenGL");
}

TEST_F(ProgramsTest, HelpNamesEveryOptionAndTouchesNothing) {
    ChildProcess game = Start("mirabow", {"--help"});
    EXPECT_EQ(game.Finish(), 0);
    for (const char* option : {"--data", "--pictures", "--screen", "--language", "--region", "--seed"})
        EXPECT_THAT(game.output, HasSubstr(option));
    // Help has to end the program before it makes any data folder.
    EXPECT_FALSE(engine::files::Exists(home / ".local"));
}

TEST_F(ProgramsTest, ASecondCopyLeavesUntilTheFirstIsGone) {
    ChildProcess first = Start("mirabow-drive", {"--data", data});
    first.Write("store absent\n");
    // The answer proves that the first copy is up and holds the data folder; without this wait the
    // second could get there first.
    ASSERT_TRUE(first.AwaitOutput("null\n")) << first.errors;
    ExpectOneLineFault(Start("mirabow", {"--data", data}), "already running");

    // SIGKILL leaves no time to tidy up, so the hold on the folder must end with the process
    // itself. Finish waits for that end before the next start.
    kill(first.Id(), SIGKILL);
    first.Finish();
    EXPECT_EQ(Start("mirabow-drive", {"--data", data}).Finish(), 0);
}

TEST_F(ProgramsTest, TheDriverReadsTheXdgDataFolderAndReportsAFailedCommand) {
    // A lock file left behind, with no process holding it, must not count as a running copy.
    ASSERT_TRUE(engine::files::Write(home / "xdg/mirabow/lock", ""));
    {
        // The inner block closes the store before the driver opens the same file.
        engine::KeyValueStore store(home / "xdg/mirabow/progress.db");
        store.SetString("greeting", "hello");
        store.Flush();
    }
    ChildProcess driver = Start("mirabow-drive", {}, {"XDG_DATA_HOME=" + home / "xdg"});
    driver.Write("dance\nstore greeting\n");
    // A failed command makes the status 1, but the next command still gets its answer.
    EXPECT_EQ(driver.Finish(), 1);
    EXPECT_EQ(driver.output, "\"hello\"\n");
}

TEST_F(ProgramsTest, AssetsAreSoughtBesideTheProgramAndALoggedErrorGivesTwo) {
    const std::string moved = home / "bin/mirabow-drive";
    std::filesystem::create_directory(home / "bin");
    std::filesystem::copy_file(ProgramPath("mirabow-drive"), moved);
    // Started without Start, so it inherits the test's environment; `--data` still keeps its files
    // in the temporary home.
    ExpectOneLineFault(ChildProcess({moved, "--data", data}), "assets are missing");

    // With the program in home/bin, its assets are looked for in home/assets. An empty folder is
    // enough to start, and the errors logged later give status 2, apart from the 1 of a failed
    // command.
    std::filesystem::create_directory(home / "assets");
    ChildProcess driver({moved, "--data", data});
    driver.Write("wait 20\n");
    EXPECT_EQ(driver.Finish(), 2) << driver.errors;
}

TEST_F(ProgramsTest, WithoutASoundCardTheDriversComplainOnlyWhenAskedTo) {
    // An empty configuration defines no sound devices, so ALSA finds none even on a machine that
    // has a card.
    ASSERT_TRUE(engine::files::Write(home / "no-cards.conf", ""));
    const auto complaints = [this](const std::string& variable) {
        ChildProcess game = Start("mirabow", {"--data", data},
                                  {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=alsa",
                                   "ALSA_CONFIG_PATH=" + home / "no-cards.conf", variable});
        // EXPECT, not ASSERT: GoogleTest's ASSERT macros return without a value, which a lambda
        // returning text cannot do.
        EXPECT_TRUE(game.AwaitError(host::kFirstPictureShown)) << game.errors;
        kill(game.Id(), SIGTERM);
        EXPECT_EQ(game.Finish(), 0);
        return game.errors;
    };
    EXPECT_THAT(complaints("ALSOFT_LOGLEVEL=1"), HasSubstr("ALSA lib"));
    // LANG=C merely fills the variable's place, so this run differs from the first in not asking
    // for the log.
    EXPECT_THAT(complaints("LANG=C"), testing::Not(testing::ContainsRegex("ALSA|AL lib|ALSOFT")));
}

TEST_F(ProgramsTest, SignalsEndTheGameCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = Start("mirabow", {"--data", data}, {"SDL_VIDEODRIVER=offscreen"});
        // Waiting for the first picture makes the signal arrive while the game is running, not
        // during its start.
        ASSERT_TRUE(game.AwaitError(host::kFirstPictureShown)) << game.errors;
        kill(game.Id(), signal);
        // Status 0 shows that the game ended by itself; a death by SIGTERM would give 128 + 15 =
        // 143.
        EXPECT_EQ(game.Finish(), 0) << game.errors;
    }
}

}  // namespace
