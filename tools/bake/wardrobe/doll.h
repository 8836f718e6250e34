#pragma once

#include <optional>

#include "bake/wardrobe/wardrobe.h"

namespace bake {

// One sprite of a dressed doll: a layer of an item, or else of the body.
struct DollLayer {
    int sortOrder = 0;
    std::optional<Colour> tint;
    const Item* item = nullptr;
    std::string name;  // of the item's layer, or of the body's sprite
};

// The layers of an item that are drawn from its silhouette. What covers the hands is always "sleeve" here.
std::vector<std::string> DrawnLayers(const Category& category);

// Back to front.
std::vector<DollLayer> Stack(const Wardrobe& wardrobe, const Look& look);

// These append standard SVG, in canvas coordinates, to `out`.
void DrawLayer(const Wardrobe& wardrobe, const DollLayer& layer, pugi::xml_node out, const std::string& idPrefix = "_");
void DrawDoll(const Wardrobe& wardrobe, const Look& look, pugi::xml_node out);

// Reads the attributes of a <doll> element.
Look ReadLook(const Wardrobe& wardrobe, pugi::xml_node doll);

}  // namespace bake
