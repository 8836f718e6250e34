/*
 * Writes three JSON tables, each an object with a single key that holds the rows, from the source
 * catalogue, the items' locks and the arm list of Parts.
 */
#include "bake/wardrobe/tables.h"

#include "bake/base/json.h"

namespace bake {

void WriteWardrobeTables(const Wardrobe& wardrobe, const Parts& parts, Output& output) {
    const auto write = [&](const std::string& path, const char* key, const Json& rows) {
        output.Put(path + ".json", Json{{key, rows}}.dump());
    };

    Json catalogue = ReadJson(wardrobe.folder / "catalogue.json");
    for (Json& entry : catalogue) {
        // "art" holds settings that ReadCategory uses for baking. The icon path matches the sprite
        // that Parts makes: "top" gives "Categories/top".
        entry.erase("art");
        entry["CategoryIcon"] = "Categories/" + entry.at("PartName").get<std::string>();
    }
    write("Setting/CharacterPartInfos", "characterPartInfos", catalogue);

    Json locks = Json::array();
    for (const Item& item : wardrobe.items) {
        // A free item has both flags false.
        locks.push_back({{"Index", item.code}, {"IsAds", item.lock == Lock::Ad}, {"IsShop", item.lock == Lock::Shop}});
    }
    write("Data/PartAdsData", "AdsItemData", locks);
    write("Data/CharacterArmList", "data", parts.ArmList());
}

}  // namespace bake
