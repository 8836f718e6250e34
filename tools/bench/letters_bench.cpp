#include "bench/harness/canvas_drag.h"
#include "bench/harness/first_look.h"
#include "bench/harness/floors.h"
#include "bench/harness/stage.h"
#include "bench/harness/writing.h"
#include "drive/targets.h"
#include "engine/platform/application.h"
#include "studio/objects/speech_bubble.h"

namespace bench {
namespace {

using namespace engine;
using namespace GameStudio;

// That many Chinese characters, none of which an earlier call gave.
std::string NewHanCharacters(int count) {
    static char32_t next = 0x4E00;
    return NextCharacters(next, 0xA000, count, [](char32_t) { return true; });
}

// The frame in which a bubble in the middle of the canvas first shows 40 Chinese characters that nothing has drawn:
// their distance fields are made in it.
void FirstLookAtNewLetters(benchmark::State& state) {
    Stage stage;
    OpenWithOneBubble(stage, 1, 2, "Hello, friend!", [](StudioSaveData& canvas) {
        canvas.backgroundImageData = {2, ""};
    });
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
