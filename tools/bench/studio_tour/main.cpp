// Plays the studio in a window of its own, so that its memory can be read from outside: `studio-tour browse` shows
// every item of every tab, `studio-tour trips` goes to the customisation screen and back many times.

#include <cstdio>
#include <iostream>
#include <string>

#include "bench/harness/stage.h"
#include "bench/harness/studio_tour.h"
#include "engine/scene/game_object.h"
#include "support/journey_studio.h"

namespace {
using namespace bench;

void Say(const char* text) {
    std::fprintf(stderr, "%s\n", text);
    std::string line;
    std::getline(std::cin, line);
}

// Shows each of the cells that a target names, drawn.
void ShowEach(Stage& stage, const std::string& target) {
    for (std::size_t i = 0; i < drive::FindAll(target).size(); ++i) {
        stage.player.Until(target + "#" + std::to_string(i));
        stage.WorstFrame(2);
    }
}

void Browse(Stage& stage) {
    for (const char* tab : {"background", "pattern", "topdeco", "sticker", "bubble", "frame"}) {
        stage.player.Tap(std::string("studio.tab.") + tab);
        stage.WorstFrame(10);
        ShowEach(stage, "studio.item");
    }
    stage.player.Tap("studio.tab.dolls");
    stage.WorstFrame(10);
    ShowEach(stage, "studio.doll");
}

void Trip(Stage& stage) {
    stage.player.Tap("studio.doll.edit#0");
    stage.player.Until("custom.exit");
    stage.WorstFrame(10);
    stage.player.Tap("custom.exit");
    stage.player.Tap("popup.yes");
    studio_setup::AwaitRestore(stage.player);
    stage.WorstFrame(10);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "browse" && mode != "trips") {
        std::cerr << "usage: studio-tour browse|trips\n";
        return EXIT_FAILURE;
    }
    Stage stage;
    studio_setup::StoreDolls(kSavedDolls);
    studio_setup::Open(stage.player);
    stage.WorstFrame(10);
    if (mode == "browse") {
        Browse(stage);
        Say(kStudioBrowsed);
        return EXIT_SUCCESS;
    }
    Trip(stage);
    Say(kFirstTripDone);
    for (int i = 0; i < kMoreTrips; ++i) {
        Trip(stage);
        std::fprintf(stderr, "trip %d\n", i + 2);  // so that it is not taken for stuck
    }
    Say(kTripsDone);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "studio-tour: " << error.what() << '\n';
    return EXIT_FAILURE;
}
