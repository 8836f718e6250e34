#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "bake/atlas/atlas.h"

namespace bake {

// One labelled picture of a contact sheet. `draw` starts at the tile's top-left corner and is clipped to the tile.
struct Tile {
    std::string label;
    std::string key;  // changes whenever the picture would
    std::function<void(cairo_t*)> draw;
};

struct Sheet {
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<Tile> tiles;
};

// Writes NAME.png, NAME-2.png and so on, each small enough to view whole. Returns the names of those pages.
std::vector<std::string> WriteSheets(const std::vector<Sheet>& sheets, Output& output);

// The smallest level that is sharp at `scale` pixels to the unit. The rendering must not be blank.
const fs::path& LevelFor(const Rendering& rendering, double scale);

// The sheets that the sprites name, each sprite shown in its rectangle.
std::vector<Sheet> SpriteSheets(const std::vector<Sprite>& sprites);

}  // namespace bake
