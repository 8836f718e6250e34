/*
 * Checks the path from note lists to sound. Some tests write a list, bake it and read the samples
 * back out of the WAV file, while the loop test compares synthesised samples directly. Pitch is
 * judged by counting cycles in one second and loudness by the largest sample. The last test bakes
 * the game's own sounds instead of written ones.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "bake/sound/sounds.h"
#include "bake/sound/synth.h"
#include "bake_fixture.h"

namespace bake {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr std::size_t kHeaderBytes = 44;

std::vector<std::int16_t> SamplesOf(const fs::path& wav) {
    const std::string bytes = ReadFile(wav).substr(kHeaderBytes);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

// Needs at least one sample, since minmax has no answer for an empty range. Negating happens in
// int, so -32768 gives 32768 without overflow.
int Peak(std::span<const std::int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max<int>(-low, high);
}

// A cycle is counted where the wave rises from below zero to zero or above, so over one second the
// count is the frequency in hertz.
int Cycles(std::span<const std::int16_t> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles;
}

TEST_F(BakeTest, NotesSoundAtTheirPitchTimeAndPeak) {
    // At tempo 120 two beats last one second: A4 fills second 1 and Bb3 second 3. The second voice
    // rests for three seconds and then plays A#3, the same pitch, on top of Bb3.
    Source("sounds/tune.notes", "tempo 120\npeak .25\nvoice flute 9\n-:2 A4:2 -:2 Bb3:2\nvoice flute 9\n-:6 A#3:2");
    Bake(folders);
    // The slice skips the RIFF size and stops before the data size, as both depend on the length.
    // The s suffix keeps the zero bytes inside the literal.
    EXPECT_EQ(ReadFile(Baked("Sounds/tune.wav")).substr(8, 32),
              "WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data"s);
    const auto samples = SamplesOf(Baked("Sounds/tune.wav"));
    ASSERT_GT(samples.size(), 4u * kSampleRate);
    const auto second = [&](int n) { return std::span(samples).subspan(n * kSampleRate, kSampleRate); };
    EXPECT_EQ(Peak(second(0)), 0);
    EXPECT_NEAR(Cycles(second(1)), 440, 1);
    EXPECT_NEAR(Cycles(second(3)), 233, 1);
    // The doubled note is the loudest and sets the scale: .25 of 32768 is 8192. The single A4 gets
    // half of that.
    EXPECT_NEAR(Peak(second(3)), 8192, 1);
    EXPECT_NEAR(Peak(second(1)), 4096, 50);
}

TEST(Synthesis, ALoopSoundsLikeTheMiddleOfTheTunePlayedOverAndOver) {
    const std::string voice = "echo .1 .3\nvoice music_box 1\n";
    const auto loop = Synthesise(ParseScore("loop\n" + voice + "C5 E5"));
    const auto repeated = Synthesise(ParseScore(voice + "C5 E5 C5 E5 C5 E5"));
    ASSERT_EQ(loop.size(), 2u * kSampleRate);
    // The second of three passes is compared, because the echo and ringing of the first pass
    // already run into it. The loop has to carry its own tail round to its start to match.
    for (std::size_t i = 0; i < loop.size(); ++i) ASSERT_NEAR(loop[i], repeated[loop.size() + i], 1e-6) << i;
}

TEST_F(BakeTest, AMalformedNoteListIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"voice harp 1\n\nC4 H4", "line 3: 'H4' is not a note"},
        {"voice harp 1\nC4>", "line 2: '' is not a note"},
        {"voice harp 1\nC4:0", "line 2: 0 must be above zero"},
        {"bar 3\nvoice harp 1\nC4:3 | C4:2 |", "line 3: a bar has 2 beats, not 3"},
        {"voice kazoo 1", "line 1: there is no timbre called 'kazoo'"},
        {"C4", "line 1: 'C4' comes before any voice"},
        {"peak 1.2", "line 1: 1.2 must be below one"},
        {"tempo", "line 1: 'tempo' takes 1 value(s)"},
        {"# nothing", "there are no notes"},
    };
    for (const auto& [text, message] : cases) {
        Source("sounds/bad.notes", text);
        EXPECT_THAT(Failure(), HasSubstr("bad.notes: "s + message));
    }
}

TEST_F(BakeTest, TheGamesClipsNeitherClipNorClick) {
    Output output(folders.build / "assets", folders.build / "ledger.txt");
    BakeSounds(fs::path(MIRABOW_ASSET_SOURCES) / "sounds", output);
    for (const char* name : {"bgm", "click", "popup_open", "delete_object", "screenshot_1"}) {
        const auto samples = SamplesOf(Baked("Sounds/"s + name + ".wav"));
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(8000), testing::Lt(30000))) << name;
        // Nearly equal ends mean no jump, and so no click, where a clip starts over.
        EXPECT_NEAR(samples.back(), samples.front(), 300) << name;
    }
    EXPECT_GE(SamplesOf(Baked("Sounds/bgm.wav")).size(), 45u * kSampleRate);
}

}  // namespace
}  // namespace bake
