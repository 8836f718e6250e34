#pragma once

#include <vector>

#include "bake/sound/score.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

// Mono samples whose largest magnitude is the score's peak. A loop is exactly as long as its score, and what
// rings past the end sounds over the beginning; any other clip runs on until it is silent.
std::vector<double> Synthesise(const Score& score);

}  // namespace bake
