#include <unicode/uchar.h>

#include "bench/harness/canvas_drag.h"
#include "bench/harness/first_look.h"
#include "bench/harness/floors.h"
#include "bench/harness/stage.h"
#include "bench/harness/writing.h"
#include "drive/targets.h"
#include "studio/objects/speech_bubble.h"

namespace bench {
namespace {

using namespace engine;
using namespace GameStudio;

// That many emoji, none of which an earlier call gave.
std::string NewEmoji(int count) {
    static char32_t next = 0x1F300;
    return NextCharacters(next, 0x1FB00, count, [](char32_t character) {
        return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_PRESENTATION) &&
               !u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_EMOJI_MODIFIER);
    });
}

// The topmost object of a full canvas, in the middle, becomes a bubble of 100 emoji.
void PutEmojiBubbleOnTop(StudioSaveData& canvas) {
    auto& bubble = canvas.speechBubbleDataList.back();
    auto& doll = canvas.characterImageDataList.back();
    std::swap(bubble.position, doll.position);
    std::swap(bubble.siblingIndex, doll.siblingIndex);
    bubble.bubbleText = NewEmoji(100);
}

void DragEmojiBubbleOnFullCanvas(benchmark::State& state) {
    CompareDragOnFullCanvas(state, PutEmojiBubbleOnTop);
}
BENCHMARK(DragEmojiBubbleOnFullCanvas)->Iterations(1);

// The frame in which a bubble on a full canvas first shows 100 emoji that nothing has shown before.
void FirstLookAtNewEmoji(benchmark::State& state) {
    const TempFolder photos;
    Stage stage;
    OpenFullStudio(stage, photos, PutEmojiBubbleOnTop);
    // The bubble of emoji, which lies on top.
    Text* text = nullptr;
    for (int i = 0; !text; ++i) {
        GameObject* bubble = drive::Find("canvas.bubble#" + std::to_string(i));
        if (!bubble) return state.SkipWithError("no bubble of emoji");
        Text& shown = bubble->GetComponent<SpeechBubble>()->ShowText();
        if (!shown.GetText().starts_with("Hello")) text = &shown;
    }
    double milliseconds = 0;
    for (auto _ : state) milliseconds = MedianFirstLook(stage, *text, [] { return NewEmoji(100); });
    Compare(state, kFourLayers, 5, milliseconds);
}
BENCHMARK(FirstLookAtNewEmoji)->Iterations(1);

}  // namespace
}  // namespace bench
