/*
 * Loads palettes, body layers, categories and item rows into one Wardrobe and throws at the first
 * inconsistency. The order matters: categories need the skin tones and the kit for their icons,
 * items need the finished list of categories, and the check of the starting grant needs all items.
 * Items point to their category inside the vector, so that vector must not grow or move once items
 * exist.
 */
#include "bake/wardrobe/wardrobe.h"

#include <set>

#include "bake/art/styler.h"
#include "bake/base/json.h"
#include "bake/base/text.h"

namespace bake {
namespace {

std::vector<Colour> ReadPalette(const fs::path& file) {
    const Json record = ReadJson(file);
    std::vector<Colour> colours;
    for (const Json& entry : record.at("data")) colours.push_back({entry.at("r"), entry.at("g"), entry.at("b")});
    return colours;
}

Category ReadCategory(const Json& entry, const Wardrobe& wardrobe) {
    Category category{entry.at("PartName"), entry.at("StartCode"), entry.at("PartItemCount"),
                      entry.at("CharacterPartPosType"), entry.at("SortOrder")};
    for (const Json& suffix : entry.at("Suffix")) category.layers.push_back(suffix.at("SuffixName"));
    // An empty suffix list still yields one layer with an empty name, so front() and back() on
    // `layers` are valid everywhere.
    if (category.layers.empty()) category.layers.emplace_back();

    const Json& art = entry.at("art");
    category.tinted = art.value("tinted", false);
    // The settings read with value() may be left out, whereas a missing "sheetView" or "icon"
    // throws.
    category.zoom = art.value("zoom", 1.5);
    category.cellShowsRightHalf = art.value("cellShowsRightHalf", false);
    const Json& view = art.at("sheetView");
    category.sheetView = {view.at(0), view.at(1), view.at(2), view.at(3)};
    // The icon wears the second skin tone, so at(1) throws if the palette has fewer than two.
    category.icon = {art.at("icon"), wardrobe.skinTones.at(1), wardrobe.kit.ColourOf(art.value("iconHair", "#c48a66")),
                     art.value("iconBody", "none")};
    category.iconShowsRightHalf = art.value("iconShowsRightHalf", false);
    return category;
}

// Turns the five fields of a row into an item. A "-" stands for no colours or no print, and those
// members then stay empty.
Item ReadItem(const std::vector<std::string>& row, const Category& category, const fs::path& folder) {
    static const std::map<std::string, Lock> kLocks = {{"free", Lock::Free}, {"ad", Lock::Ad}, {"shop", Lock::Shop}};
    if (row.size() != 5) throw Error("a row is: code silhouette colours print lock");
    const double code = Number(row[0]);
    const int last = category.startCode + category.itemCount;
    // The start code itself is not used: start 1200 with 30 items allows 1201 to 1230.
    if (code <= category.startCode || code > last) throw Error("codes run from {} to {}", category.startCode + 1, last);
    if (!kLocks.contains(row[4])) throw Error("the lock is free, ad or shop");
    const auto plus = row[1].find('+');
    // "shirt+stars" means the silhouette shirt.svg with the motif "stars". Without a plus, substr
    // gets npos as its length and takes the whole field.
    Item item{static_cast<int>(code), &category, folder / (row[1].substr(0, plus) + ".svg")};
    if (plus != std::string::npos) item.motif = row[1].substr(plus + 1);
    if (row[2] != "-") item.colours = Split(row[2]);
    if (item.colours.size() > std::size(kSlots)) throw Error("there are more colours than slots");
    if (row[3] != "-") item.print = row[3];
    item.lock = kLocks.at(row[4]);
    return item;
}

// Makes sure that every code granted at the first start belongs to a listed item whose lock is Ad;
// it reads `items`, so it runs last.
void CheckGrant(const Wardrobe& wardrobe) {
    const Json grant = ReadJson(wardrobe.records / "Data/StartGrant.json");
    for (const int code : grant.at("data")) {
        const auto item = std::ranges::find(wardrobe.items, code, &Item::code);
        if (item == wardrobe.items.end()) throw Error("{} is granted at the first start, but no table lists it", code);
        if (item->lock != Lock::Ad) {
            throw Error("{}: it is granted at the first start, so its lock must be 'ad'", item->Title());
        }
    }
}

}  // namespace

std::string Item::Title() const {
    return fmt::format("{} {}/{}", code, category->key, silhouette.filename().string());
}

// Members are initialised in the order of their declaration, which puts `folder` before the kit
// that is built from it.
Wardrobe::Wardrobe(const fs::path& source) : folder(source / "wardrobe"), records(source / "records"), kit(folder) {
    // Without the folder the wardrobe stays empty, and this is not an error.
    if (!fs::exists(folder)) return;
    skinTones = ReadPalette(records / "Data/CharacterSkinColor.json");
    hairColours = ReadPalette(records / "Data/CharacteColor.json");
    const Json doll = ReadJson(records / "Setting/DollBody.json");
    for (const Json& layer : doll.at("layers")) {
        body.push_back({layer.at("name"), layer.at("sprite"), layer.at("sortOrder"), layer.at("skin")});
    }
    for (const Json& entry : ReadJson(folder / "catalogue.json")) {
        categories.push_back(Naming("catalogue.json", [&] { return ReadCategory(entry, *this); }));
    }

    std::set<int> codes;
    for (const Category& category : categories) {
        if (category.key == "skin") continue;
        for (const auto& row : Rows(ReadFile(folder / category.key / "items.txt"))) {
            Naming(fmt::format("{}/items.txt: {}", category.key, row[0]), [&] {
                // The address of `category` is stored in the item, which is why the loop goes over
                // references and not copies.
                items.push_back(ReadItem(row, category, folder / category.key));
                // One set serves all categories, so a code is unique across the whole wardrobe.
                // ItemOf and the maps keyed by code rely on this.
                if (!codes.insert(items.back().code).second) throw Error("the code is used twice");
            });
        }
    }
    CheckGrant(*this);
}

const Item& Wardrobe::ItemOf(int code) const {
    const auto item = std::ranges::find(items, code, &Item::code);
    if (item == items.end()) throw Error("there is no item {}", code);
    return *item;
}

// Keeps the order of the table's rows. An unknown key, or a category without items, gives an empty
// list.
std::vector<const Item*> Wardrobe::ItemsOf(std::string_view key) const {
    std::vector<const Item*> found;
    for (const Item& item : items) {
        if (item.category->key == key) found.push_back(&item);
    }
    return found;
}

}  // namespace bake
