#include "bench/harness/canvas_drag.h"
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

// A bubble's field holds 100 letters, so each text leaves room for the one typed after it.
constexpr int kLetters = 99;
constexpr int kMostMarks = 30;

// The worst that the field takes: each letter with as many marks as it keeps. Of the marks tried, from Latin,
// Thai, Hebrew, Arabic, Devanagari, Balinese, Tibetan, Japanese, music, enclosing circles, pictures joined to pictures
// and others, a Devanagari letter with a vowel sign that takes room of its own took longest: a letter with 30 of them
// is as wide as ten letters.
std::string Flood() {
    std::string text;
    for (int i = 0; i < kLetters; ++i) {
        text += Utf8({0x0915});
        for (int mark = 0; mark < kMostMarks; ++mark) text += Utf8({0x093E});
    }
    return text;
}

const std::string kSentence =
    "One day a little fox found a rainbow ribbon in the snow and she tied it in a bow on her fluffy tail";

// The median frame in which a letter is typed into a bubble alone on the canvas, after `text`; or nothing when the
// field did not take it all.
std::optional<double> KeyAfter(const std::string& text) {
    Stage stage;
    OpenWithOneBubble(stage, 4, SpeechBubble::kPlacedScale, "");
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
