#pragma once

#include <string>
#include <string_view>

namespace bake {

// Channels from 0 to 255.
struct Colour {
    double r = 255;
    double g = 255;
    double b = 255;

    // From "#rgb" or "#rrggbb".
    static Colour Parse(std::string_view hex);

    // The "line", "shade", "dark", "light" or "pale" form of this colour.
    Colour Derived(std::string_view form) const;

    std::string Hex() const;
};

}  // namespace bake
