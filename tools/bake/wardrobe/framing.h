#pragma once

#include "bake/wardrobe/wardrobe.h"

namespace bake {

// Where the game puts an icon in its cell: an offset from the middle (y upwards) and a scale.
struct Placement {
    Point position;
    Point scale;
};

// The record "Setting/PartIconFraming", and what follows from it.
class Framing {
public:
    explicit Framing(const Wardrobe& wardrobe);

    Placement Of(const Item& item) const { return placements.at(item.code); }
    Placement OfFacePicture() const { return facePicture; }

    // The square that makes the cell show `focus` in its middle, as large as looks well but at most `zoom` times.
    Box RectangleFor(const Box& focus, const Placement& placement, double zoom) const;

    // Where the game draws `part` of a sprite with that rectangle, from the cell's top-left corner.
    Box InCell(const Box& part, const Box& rectangle, const Placement& placement) const;

    double CellSize() const { return cellSize; }

private:
    double cellSize = 0;
    double targetSize = 0;
    double fillSize = 0;
    Placement facePicture;
    std::map<int, Placement> placements;
};

}  // namespace bake
