/*
 * Draws its numbers from one shared generator, so the order of calls matters as much as the seed.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/statics.h"

namespace engine {
namespace {
struct Generator {
    std::mt19937_64 bits;
};
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Static<Generator>().bits.seed(seed);
}

int Random::Range(int min, int max) {
    // The distribution includes its upper end, hence max - 1; an empty range draws nothing.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Static<Generator>().bits);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return std::uniform_real_distribution<float>()(Static<Generator>().bits);
}

}  // namespace engine
