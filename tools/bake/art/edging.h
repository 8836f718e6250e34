#pragma once

#include <string>

#include "bake/art/path.h"

namespace bake {

// A band that hangs from a path, and the marks on it, as path data.
struct Edging {
    std::string band;
    std::string marks;
};

Edging Lace(const Path& path, double depth);
Edging Frill(const Path& path, double depth);

// The same outline made of round bumps about `width` across: fur, curls, clouds.
Path Bumpy(const Path& path, double width);

}  // namespace bake
