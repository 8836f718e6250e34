#pragma once

#include "bake/atlas/sheet.h"
#include "bake/wardrobe/framing.h"
#include "bake/wardrobe/parts.h"

namespace bake {

// Contact sheets of the wardrobe, put together from the baked sprites the way the game does it.
class FittingRoom {
public:
    FittingRoom(const Wardrobe& wardrobe, const Parts& parts) : wardrobe(wardrobe), parts(parts), framing(wardrobe) {}

    // A subject is a category, "outfits", "kit", "all", an item's code, or codes joined by '+' to be worn together.
    // The sheets refer to this object.
    std::vector<Sheet> Sheets(const std::vector<std::string>& subjects) const;

private:
    Look Dressed(std::vector<int> codes, std::size_t variety) const;
    Tile Worn(const std::string& label, const Look& look, const Box& view, double scale) const;
    Tile Cell(const Item& item) const;
    Sheet WornSheet(const Category& category) const;
    Sheet CellSheet(const Category& category) const;
    Sheet Outfits() const;

    const Wardrobe& wardrobe;
    const Parts& parts;
    Framing framing;
};

}  // namespace bake
