#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/atlas/render_cache.h"
#include "bake/base/output.h"

namespace bake {

// `rectangle` and `pivot` are in the coordinates of the drawing that was rendered.
struct Sprite {
    std::string atlas;
    std::string name;
    Rendering rendering;
    Box rectangle;
    Point pivot;
    std::array<double, 4> border{};
    std::string sheet;  // the contact sheet that shows it, if any
};

// Writes the index and the levels of every atlas that the sprites name.
void WriteAtlases(const std::vector<Sprite>& sprites, Output& output);

}  // namespace bake
