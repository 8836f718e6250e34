// Plays the studio in a window of its own, so that its memory can be read from outside: `studio-tour browse` shows
// every item of every tab, `studio-tour write` has bubbles show every emoji of a keyboard and thousands of Han
// characters, `studio-tour trips` goes to the customisation screen and back many times.

#include <cstdio>
#include <iostream>
#include <string>

#include "bench/harness/stage.h"
#include "bench/harness/studio_tour.h"
#include "bench/harness/writing.h"
#include "drive/targets.h"
#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "studio/objects/speech_bubble.h"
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

constexpr int kBubbles = 4;

// Bubbles side by side over the canvas, and nothing else on it.
GameStudio::StudioSaveData CanvasOfBubbles() {
    constexpr int kPoolContainers = 4;
    GameStudio::StudioSaveData canvas;
    for (int i = 0; i < kBubbles; ++i) {
        GameStudio::SpeechBubbleData bubble;
        bubble.studioObjectType = GameStudio::StudioObjectType::SPEECH_BUBBLE;
        bubble.index = 1 + i;
        bubble.siblingIndex = kPoolContainers + i;
        bubble.position = engine::Screen::Size() * engine::Vector2(0.3F + 0.4F * (i % 2), 0.3F + 0.4F * (i / 2));
        bubble.scale = {2, 2};
        bubble.bubbleText = "Hello";
        canvas.speechBubbleDataList.push_back(bubble);
    }
    return canvas;
}

// A screen's worth at a time: each bubble shows the next few, and the window shows them all.
void Write(Stage& stage) {
    constexpr std::size_t kEachShows = 25;
    std::vector<engine::Text*> texts;
    for (int i = 0; i < kBubbles; ++i) {
        texts.push_back(&stage.player.Until("canvas.bubble#" + std::to_string(i))
                             .GetComponent<GameStudio::SpeechBubble>()
                             ->ShowText());
    }
    std::vector<std::string> written = KeyboardEmoji();
    for (std::string& character : HanCharacters(kHanCharactersWritten)) written.push_back(std::move(character));
    for (std::size_t next = 0, step = 0; next < written.size(); ++step) {
        for (engine::Text* text : texts) {
            std::string shown;
            for (const std::size_t end = std::min(written.size(), next + kEachShows); next < end; ++next) {
                shown += written[next];
            }
            text->SetText(shown);
        }
        stage.WorstFrame(2);
        if (step % 5 == 0)
            std::fprintf(stderr, "%zu of %zu\n", next, written.size());  // so that it is not taken for stuck
    }
    stage.WorstFrame(10);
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
    if (mode != "browse" && mode != "write" && mode != "trips") {
        std::cerr << "usage: studio-tour browse|write|trips\n";
        return EXIT_FAILURE;
    }
    Stage stage;
    studio_setup::StoreDolls(kSavedDolls);
    if (mode == "write") studio_setup::StoreCanvas(CanvasOfBubbles());
    studio_setup::Open(stage.player);
    stage.WorstFrame(10);
    if (mode == "browse") {
        Browse(stage);
        Say(kStudioBrowsed);
        return EXIT_SUCCESS;
    }
    if (mode == "write") {
        Write(stage);
        Say(kTextWritten);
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
