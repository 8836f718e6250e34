#pragma once

#include <cstdint>

namespace engine {

// The app's one generator: the same seed gives the same run.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // From min up to but not including max; min when the range is empty.
    static int Range(int min, int max);
    // From min to max, in either order.
    static float Range(float min, float max);
    // From 0 to 1.
    static float Value();
};

}  // namespace engine
