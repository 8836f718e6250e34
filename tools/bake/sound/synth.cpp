/*
 * Builds a clip by adding decaying sines or noise bands, one for each audible partial of each
 * note, into a shared mix. Synthesise then adds echoes, folds a loop's tail over its beginning and
 * scales the result to the peak. The order matters: echoes must be there before the folding so
 * that they wrap round too, and scaling comes last because both other steps add samples together.
 */
#include "bake/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace bake {
namespace {

using std::numbers::pi;

constexpr int kEchoes = 4;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Eases from 0 to 1 with no slope at either end, which avoids clicks; 0.25 gives 0.15625.
double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// White noise through a resonator, about as loud as a sine of the same level.
class NoiseBand {
public:
    // Each call turns the state by the pitch's angle and shrinks it to 0.9, so that noise near the
    // pitch builds up and the rest does not.
    double Next(double radiansPerSample) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        state = state * std::polar(0.9, radiansPerSample) + 0.6 * white;
        return state.imag();
    }

private:
    std::minstd_rand random;
    std::complex<double> state;
};

void AddPartial(const Note& note, const Partial& partial, std::vector<double>& mix) {
    // A partial at or above half the sample rate would fold back to a wrong pitch. A 4186 Hz note
    // loses its 5.4 partial, which would lie near 22604 Hz.
    if (std::max(note.pitch, note.endPitch) * partial.ratio >= kSampleRate / 2.0) return;
    const Timbre& timbre = *note.timbre;
    const double duration = note.length + timbre.release;
    const std::size_t first = Samples(note.start);
    const std::size_t count = Samples(duration);
    mix.resize(std::max(mix.size(), first + count));

    // A factor per sample: after `decay` seconds the level is down to 1/e.
    const double fall = std::exp(-1 / (partial.decay * kSampleRate));
    double level = note.level * partial.level;
    double phase = 0;
    // Seeded alike for each partial, so a score gives the same samples on each run.
    NoiseBand noise;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
        const double step = 2 * pi * pitch * partial.ratio / kSampleRate;
        const double envelope = SmoothStep(time / timbre.attack) * SmoothStep((duration - time) / timbre.release);
        mix[first + i] += level * envelope * (timbre.noisy ? noise.Next(step) : std::sin(phase));
        // The phase is summed rather than computed from the time, so a glide bends the pitch
        // without a jump in the wave.
        phase += step;
        level *= fall;
    }
}

std::vector<double> WithEchoes(const std::vector<double>& dry, std::size_t delay, double level) {
    std::vector<double> wet(dry.size() + kEchoes * delay);
    for (int echo = 0; echo <= kEchoes; ++echo) {
        const double gain = std::pow(level, echo);
        for (std::size_t i = 0; i < dry.size(); ++i) wet[i + echo * delay] += gain * dry[i];
    }
    return wet;
}

std::vector<double> Wrapped(const std::vector<double>& mix, std::size_t length) {
    // At least one sample, or the modulo would divide by zero when the length rounds to nothing.
    std::vector<double> loop(std::max<std::size_t>(length, 1));
    for (std::size_t i = 0; i < mix.size(); ++i) loop[i % loop.size()] += mix[i];
    return loop;
}

void Normalise(std::vector<double>& mix, double peak) {
    double largest = 0;
    for (const double sample : mix) largest = std::max(largest, std::abs(sample));
    if (largest == 0) return;
    for (double& sample : mix) sample *= peak / largest;
}

}  // namespace

std::vector<double> Synthesise(const Score& score) {
    std::vector<double> mix;
    for (const Note& note : score.notes) {
        for (const Partial& partial : note.timbre->partials) AddPartial(note, partial, mix);
    }
    if (score.echoLevel > 0) mix = WithEchoes(mix, Samples(score.echoDelay), score.echoLevel);
    if (score.loops) mix = Wrapped(mix, Samples(score.length));
    Normalise(mix, score.peak);
    return mix;
}

}  // namespace bake
