/*
 * Turns a line-based note list into notes with absolute start times. ParseScore feeds the words of
 * each line to one Parser, whose tempo, bar length, voice and clock persist between lines. The
 * order of lines therefore matters: a tempo affects only the steps and echoes after it, and a
 * voice must come before its steps. A voice line sets the clock back to zero, so voices sound
 * together although they are written one after another.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bake/base/error.h"
#include "bake/base/text.h"

namespace bake {
namespace {

double Positive(std::string_view text) {
    const double value = Number(text);
    if (value <= 0) throw Error("{} must be above zero", text);
    return value;
}

double Fraction(std::string_view text) {
    const double value = Positive(text);
    if (value >= 1) throw Error("{} must be below one", text);
    return value;
}

// Equal temperament around A4 at 440 Hz. A letter's position in kSemitones is its distance from C
// in semitones, the spaces standing for the notes between. C5 is semitone 0, so its pitch is 440 *
// 2^(1 - 9/12), about 523.3.
double Hertz(std::string_view name) {
    constexpr std::string_view kSemitones = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) && name[0] >= 'A' && name[0] <= 'G' &&
                            name.back() >= '0' && name.back() <= '8';
    if (!wellFormed) throw Error("'{}' is not a note", name);
    const int semitone = static_cast<int>(kSemitones.find(name[0])) + sharp - flat;
    return 440 * std::exp2(name.back() - '4' + (semitone - 9) / 12.0);
}

class Parser {
public:
    void Line(const std::vector<std::string>& words) {
        if (words.empty() || words[0].starts_with('#')) return;
        // A keyword with the wrong count of values throws here, so that the line is not taken for
        // a row of steps.
        const auto is = [&](std::string_view keyword, std::size_t values) {
            if (words[0] != keyword) return false;
            if (words.size() != values + 1) throw Error("'{}' takes {} value(s)", keyword, values);
            return true;
        };
        if (is("tempo", 1)) {
            beat = 60 / Positive(words[1]);
        } else if (is("bar", 1)) {
            beatsInBar = Positive(words[1]);
        } else if (is("loop", 0)) {
            score.loops = true;
        } else if (is("peak", 1)) {
            score.peak = Fraction(words[1]);
        } else if (is("echo", 2)) {
            // The delay is written in beats and converted at the tempo in force on this line: half
            // a beat at tempo 120 is 0.25 seconds.
            score.echoDelay = Positive(words[1]) * beat;
            score.echoLevel = Fraction(words[2]);
        } else if (is("voice", 2)) {
            timbre = &FindTimbre(words[1]);
            level = Positive(words[2]);
            time = beatsSinceBarLine = 0;
        } else {
            for (const std::string& word : words) word == "|" ? BarLine() : Step(word);
        }
    }

    Score score;

private:
    void BarLine() {
        // Beats are summed as doubles, so a bar of thirds may miss its total by a rounding error.
        if (std::abs(beatsSinceBarLine - beatsInBar) > 1e-6) {
            throw Error("a bar has {} beats, not {}", beatsSinceBarLine, beatsInBar);
        }
        beatsSinceBarLine = 0;
    }

    // Reads a chord with an optional length in beats, one if absent. At tempo 120, "C4+E4:2" adds
    // two notes of one second at the current time and then moves the clock on by that second.
    // "C4>G4" glides between two pitches, and "-" is a rest, which moves the clock without adding
    // a note.
    void Step(std::string_view word) {
        if (!timbre) throw Error("'{}' comes before any voice", word);
        const auto colon = word.find(':');
        const double beats = colon == word.npos ? 1 : Positive(word.substr(colon + 1));
        if (const auto chord = word.substr(0, colon); chord != "-") {
            for (const std::string& note : Split(chord, "+")) {
                const auto glide = note.find('>');
                const double pitch = Hertz(note.substr(0, glide));
                const double endPitch = glide == note.npos ? pitch : Hertz(note.substr(glide + 1));
                score.notes.push_back({timbre, level, time, beats * beat, pitch, endPitch});
            }
        }
        time += beats * beat;
        beatsSinceBarLine += beats;
        // The clock restarts with each voice, so the maximum is needed to keep the end of the
        // longest one.
        score.length = std::max(score.length, time);
    }

    double beat = 1;
    double beatsInBar = 4;
    const Timbre* timbre = nullptr;
    double level = 1;
    double time = 0;
    double beatsSinceBarLine = 0;
};

}  // namespace

Score ParseScore(std::string_view text) {
    Parser parser;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        Naming(fmt::format("line {}", ++number), [&] { parser.Line(Split(line)); });
    }
    if (parser.score.notes.empty()) throw Error("there are no notes");
    return parser.score;
}

}  // namespace bake
