#include <unicode/utf8.h>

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

// A bubble's field holds 100 letters, so each text leaves room for the one typed after it.
constexpr int kLetters = 99;
constexpr int kMostMarks = 30;

std::string Utf8(UChar32 code) {
    char bytes[U8_MAX_LENGTH];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, code);
    return {bytes, static_cast<std::size_t>(length)};
}

// The worst that the field takes: each letter with as many marks as it keeps. Of the marks tried, from Latin,
// Thai, Hebrew, Arabic, Devanagari, Tibetan, Japanese, music and others, a Balinese letter with the sign that
// kills its vowel took longest: the shaper makes nearly two glyphs of each of those signs, and is slow at them.
std::string Flood() {
    std::string text;
    for (int i = 0; i < kLetters; ++i) {
        text += Utf8(0x1B13);
        for (int mark = 0; mark < kMostMarks; ++mark) text += Utf8(0x1B44);
    }
    return text;
}

const std::string kSentence =
    "One day a little fox found a rainbow ribbon in the snow and she tied it in a bow on her fluffy tail";

// The median frame in which a letter is typed into a bubble alone on the canvas, after `text`; or nothing when the
// field did not take it all.
std::optional<double> KeyAfter(const std::string& text) {
    Stage stage;
    StudioSaveData canvas;
    SpeechBubbleData& record = canvas.speechBubbleDataList.emplace_back();
    record.studioObjectType = StudioObjectType::SPEECH_BUBBLE;
    record.index = 4;
    record.position = Screen::Size() / 2.0F;
    record.scale = Vector2(SpeechBubble::kPlacedScale);
    studio_setup::StoreCanvas(canvas);
    studio_setup::Open(stage.player);
    stage.player.Wait(6);
    stage.player.Tap(Screen::Size() / 2.0F);
    const InputField& field = drive::Find("canvas.bubble#0")->GetComponent<SpeechBubble>()->InputField();
    if (!field.IsFocused()) return std::nullopt;
    stage.app->Feed(input::Typed{text});
    stage.WorstFrame(5);

    bool typed = true;
    const auto key = [&] {
        stage.app->Feed(input::Typed{"a"});
        const double milliseconds = stage.Frame();
        typed &= field.GetText() == text + "a";
        stage.app->Feed(input::KeyChange{Key::Backspace, true});
        stage.app->Feed(input::KeyChange{Key::Backspace, false});
        stage.Frame();
        return milliseconds;
    };
    const double milliseconds = Median(9, key);
    if (!typed || field.GetText() != text) return std::nullopt;
    return milliseconds;
}

void TypeAfterAFlood(benchmark::State& state) {
    std::optional<double> plain, flooded;
    for (auto _ : state) {
        plain = KeyAfter(kSentence);
        flooded = KeyAfter(Flood());
    }
    if (!plain || !flooded) return state.SkipWithError("the bubble did not take every key");
    Compare(state, Floor("a key after a plain sentence", "ms", [plain] { return *plain; }), 3, *flooded);
}
BENCHMARK(TypeAfterAFlood)->Iterations(1);

}  // namespace
}  // namespace bench
