/*
 * Looks up an instrument by name in a fixed table; each row gives the attack, the release, the
 * partials as ratio, level and decay, and for a noisy one a flag.
 */
#include "bake/sound/timbre.h"

#include <algorithm>

#include "bake/base/error.h"

namespace bake {

const Timbre& FindTimbre(std::string_view name) {
    // Static, because callers get a reference into the table and notes keep it as a pointer.
    static const std::vector<Timbre> timbres = {
        {"music_box", 0.004, 0.9, {{1, 1, 0.8}, {2, 0.2, 0.35}, {3, 0.05, 0.2}, {5.4, 0.025, 0.05}}},
        {"harp", 0.008, 0.6, {{1, 1, 0.55}, {2, 0.35, 0.3}, {3, 0.12, 0.18}, {4, 0.04, 0.1}}},
        {"marimba", 0.003, 0.12, {{1, 1, 0.12}, {4, 0.12, 0.03}}},
        {"flute", 0.12, 0.35, {{1, 1, 4}, {2, 0.15, 3}, {3, 0.05, 2}}},
        {"bass", 0.015, 0.25, {{1, 1, 0.9}, {2, 0.5, 0.6}, {3, 0.2, 0.35}, {4, 0.06, 0.2}}},
        {"bubble", 0.004, 0.04, {{1, 1, 0.07}, {2, 0.1, 0.03}}},
        {"brush", 0.002, 0.05, {{1, 1, 0.025}}, true},
    };
    const auto found = std::ranges::find(timbres, name, &Timbre::name);
    if (found == timbres.end()) throw Error("there is no timbre called '{}'", name);
    return *found;
}

}  // namespace bake
