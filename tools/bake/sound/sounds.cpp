/*
 * Bakes note lists to 16-bit mono WAV clips in parallel. The output receives a path, a key and a
 * function that makes the bytes; parsing and synthesis happen only when that function is called.
 * The key joins the hash of the text with the synthesis version, so a change to either gives a new
 * key.
 */
#include "bake/sound/sounds.h"

#include <cmath>
#include <cstdint>

#include "bake/base/error.h"
#include "bake/base/parallel.h"
#include "bake/sound/synth.h"

namespace bake {
namespace {

// Raise this when a timbre or the synthesis changes, so that clips already baked are made again.
constexpr std::string_view kSynthVersion = "1";

// The lowest byte comes first, as WAV requires: 44100 in four bytes is 44 AC 00 00 in hex.
std::string LittleEndian(std::size_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

// RIFF pads chunks of odd size, but two-byte samples keep each body here even, so no padding is
// written.
std::string Chunk(const std::string& tag, const std::string& body) {
    return tag + LittleEndian(body.size(), 4) + body;
}

std::string Wav(const std::vector<double>& samples) {
    constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2;
    const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                               LittleEndian(8 * kSampleBytes, 2);
    std::string data;
    for (const double sample : samples) {
        // The cast gives a negative sample its two's complement: -1.0 becomes -32767, stored as
        // the bytes 01 80.
        data += LittleEndian(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), kSampleBytes);
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

void BakeSounds(const fs::path& folder, Output& output) {
    const auto files = ListFiles(folder, ".notes");
    ParallelFor(files.size(), [&](std::size_t i) {
        const std::string text = ReadFile(files[i]);
        const fs::path clip = "Sounds" / files[i].lexically_relative(folder).replace_extension(".wav");
        Naming(files[i].string(), [&] {
            output.Put(clip, Hash(text).append(kSynthVersion), [&] { return Wav(Synthesise(ParseScore(text))); });
        });
    });
}

}  // namespace bake
