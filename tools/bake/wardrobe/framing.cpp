/*
 * Resolves a placement for every item once, then offers two matching conversions. RectangleFor
 * chooses a sprite's square so that its focus lands in the middle of the cell, and InCell computes
 * where a part of the sprite is drawn with such a square.
 */
#include "bake/wardrobe/framing.h"

#include "bake/base/json.h"

namespace bake {
namespace {

Placement ReadPlacement(const Json& entry) {
    const auto point = [&](const char* key) { return Point{entry.at(key).at(0), entry.at(key).at(1)}; };
    return {point("position"), point("scale")};
}

// The most specific entry wins: a rule that lists the item, else its category, else its group. If
// several rules list it, the last one counts.
Placement PlacementOf(const Item& item, const Json& record) {
    const Json& categories = record.at("categories");
    if (!categories.contains(item.category->key)) return ReadPlacement(record.at("groups").at(item.category->group));
    const Json& category = categories.at(item.category->key);
    if (category.at("group") != item.category->group) throw Error("{} is in another group", item.category->key);
    const Json* last = &category;
    for (const Json& rule : category.at("rules")) {
        for (const int code : rule.at("items")) {
            if (code == item.code) last = &rule;
        }
    }
    return ReadPlacement(*last);
}

}  // namespace

Framing::Framing(const Wardrobe& wardrobe) {
    const Json record = ReadJson(wardrobe.records / "Setting/PartIconFraming.json");
    Naming("PartIconFraming.json", [&] {
        cellSize = record.at("cellSize");
        targetSize = record.at("targetSize");
        fillSize = record.at("fillSize");
        facePicture = ReadPlacement(record.at("facePicture"));
        for (const Item& item : wardrobe.items) placements[item.code] = PlacementOf(item, record);
    });
}

Box Framing::RectangleFor(const Box& focus, const Placement& placement, double zoom) const {
    const auto& [position, scale] = placement;
    // The first two ratios keep the focus within fillSize, the third caps the enlargement. For
    // fillSize 200, a focus of 100 by 50, scale 1 and zoom 1.5, they are 2, 4 and 1.5, so `fit` is
    // 1.5.
    const double fit = std::min(
        {fillSize / (focus.width * scale.x), fillSize / (focus.height * scale.y), zoom / std::max(scale.x, scale.y)});
    // Cancels the shift that InCell adds; y is negated because placements count upwards and the
    // canvas downwards.
    const Point offset{position.x / (scale.x * fit), -position.y / (scale.y * fit)};
    return Box::Around(focus.Centre() + offset, targetSize / fit, targetSize / fit);
}

Box Framing::InCell(const Box& part, const Box& rectangle, const Placement& placement) const {
    const Point scale = placement.scale * (targetSize / rectangle.LongerSide());
    const Point offset = part.Centre() - rectangle.Centre();
    return Box::Around({cellSize / 2 + placement.position.x + offset.x * scale.x,
                        cellSize / 2 - placement.position.y + offset.y * scale.y},
                       part.width * scale.x, part.height * scale.y);
}

}  // namespace bake
