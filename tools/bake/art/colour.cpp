/*
 * Reads colours from hex text, derives tinted forms of them and writes them back as hex. Channels
 * stay fractional in between and are rounded only in Hex, so chained forms do not add up rounding
 * errors.
 */
#include "bake/art/colour.h"

#include <cmath>
#include <map>

#include "bake/base/error.h"

namespace bake {
namespace {

// A form maps black to `floor` and white to `ceiling`. The darker ones lose most green, and so lean to plum.
struct Form {
    Colour floor;
    Colour ceiling;
};

const std::map<std::string_view, Form> kForms = {
    {"line", {{26, 16, 24}, {116, 84, 111}}},     {"dark", {{10, 4, 14}, {180, 156, 186}}},
    {"shade", {{0, 0, 0}, {220, 200, 224}}},      {"light", {{90, 90, 90}, {255, 255, 255}}},
    {"pale", {{175, 175, 175}, {255, 255, 255}}},
};

}  // namespace

Colour Colour::Parse(std::string_view hex) {
    if ((hex.size() != 4 && hex.size() != 7) || hex[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos) {
        throw Error("'{}' is not a colour", hex);
    }
    // One digit per channel for "#rgb", two for "#rrggbb".
    const std::size_t digits = hex.size() / 3;
    const auto channel = [&](std::size_t i) {
        // A single digit stands for itself doubled, which is a factor of 17: "#f80" gives 255, 136
        // and 0.
        return std::stoi(std::string(hex.substr(1 + i * digits, digits)), nullptr, 16) * (digits == 1 ? 17.0 : 1.0);
    };
    return {channel(0), channel(1), channel(2)};
}

// Each channel moves between floor and ceiling on its own: a red of 51 in the "pale" form becomes
// 175 + 80 x 0.2 = 191.
Colour Colour::Derived(std::string_view form) const {
    const auto found = kForms.find(form);
    if (found == kForms.end()) throw Error("a colour has no '{}' form", form);
    const auto& [floor, ceiling] = found->second;
    return {std::lerp(floor.r, ceiling.r, r / 255), std::lerp(floor.g, ceiling.g, g / 255),
            std::lerp(floor.b, ceiling.b, b / 255)};
}

std::string Colour::Hex() const {
    return fmt::format("#{:02x}{:02x}{:02x}", std::lround(r), std::lround(g), std::lround(b));
}

}  // namespace bake
