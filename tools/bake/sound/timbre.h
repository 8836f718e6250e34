#pragma once

#include <string_view>
#include <vector>

namespace bake {

struct Partial {
    double ratio;  // to the note's frequency
    double level;
    double decay;  // seconds in which it falls to 1/e
};

struct Timbre {
    std::string_view name;
    double attack;   // seconds
    double release;  // seconds for which a note fades once its written length is over
    std::vector<Partial> partials;
    bool noisy = false;  // each partial is a band of noise, not a sine
};

// Throws if there is none of that name.
const Timbre& FindTimbre(std::string_view name);

}  // namespace bake
