#pragma once

#include <string_view>
#include <vector>

#include "bake/sound/timbre.h"

namespace bake {

// Times are in seconds and pitches in hertz.
struct Note {
    const Timbre* timbre;
    double level;
    double start;
    double length;
    double pitch;
    double endPitch;  // reached by a glide over the note's length
};

struct Score {
    std::vector<Note> notes;
    double length = 0;  // of the longest voice, its rests included
    bool loops = false;
    double peak = 0.5;
    double echoDelay = 0;
    double echoLevel = 0;
};

// Reads a note list, as docs/sounds.md describes it. Throws, naming the line, on a malformed one.
Score ParseScore(std::string_view text);

}  // namespace bake
