#include <unicode/utf8.h>

#include "bench/harness/first_look.h"
#include "bench/harness/floors.h"
#include "bench/harness/stage.h"
#include "drive/targets.h"
#include "engine/platform/application.h"
#include "studio/objects/speech_bubble.h"
#include "support/journey_studio.h"

namespace bench {
namespace {

using namespace engine;
using namespace GameStudio;

// That many Chinese characters, none of which an earlier call gave.
std::string NewHanCharacters(int count) {
    static UChar32 next = 0x4E00;
    std::string text;
    for (; count > 0 && next <= 0x9FFF; ++next, --count) {
        char bytes[U8_MAX_LENGTH];
        std::int32_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, next);
        text.append(bytes, length);
    }
    return text;
}

// The frame in which a bubble in the middle of the canvas first shows 40 Chinese characters that nothing has drawn:
// their distance fields are made in it.
void FirstLookAtNewLetters(benchmark::State& state) {
    Stage stage;
    StudioSaveData canvas;
    auto& bubble = canvas.speechBubbleDataList.emplace_back();
    bubble.studioObjectType = StudioObjectType::SPEECH_BUBBLE;
    bubble.index = 1;
    bubble.position = Screen::Size() / 2.0F;
    bubble.scale = Vector2(2);
    bubble.bubbleText = "Hello, friend!";
    canvas.backgroundImageData = {2, ""};
    studio_setup::StoreCanvas(canvas);
    studio_setup::Open(stage.player);
    stage.player.Wait(6);
    stage.WorstFrame(10);

    GameObject* shown = drive::Find("canvas.bubble");
    if (!shown) return state.SkipWithError("no bubble");
    Text& text = shown->GetComponent<SpeechBubble>()->ShowText();
    double milliseconds = 0;
    for (auto _ : state) milliseconds = MedianFirstLook(stage, text, [] { return NewHanCharacters(40); });
    Compare(state, kFourLayers, 5, milliseconds);
}
BENCHMARK(FirstLookAtNewLetters)->Iterations(1);

}  // namespace
}  // namespace bench
