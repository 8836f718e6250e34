/*
 * Builds contact sheets whose tiles hold a drawing function to be run later. Sheets sorts the
 * subjects; a category gives one sheet of items worn on a doll and one of items in their icon
 * cells. Worn looks pass from Dressed through Stack to the renderings in Parts, while cells take
 * their position from Framing. The drawing functions keep pointers into Parts and the wardrobe, so
 * both must outlive the sheets.
 */
#include "bake/wardrobe/fitting_room.h"

#include <cmath>
#include <random>
#include <set>

#include "bake/art/kit_sheet.h"
#include "bake/atlas/picture.h"
#include "bake/base/error.h"
#include "bake/base/text.h"

namespace bake {
namespace {

constexpr int kOutfits = 60;
constexpr int kWornWidth = 310;

// Scales the three colour bytes in place and keeps the alpha byte. A byte of 200 under a tint of
// 128 becomes 200 * 128 / 255, cut to 100. Tint values up to 255 can only darken, so no channel
// spills into its neighbour.
void Multiply(const Picture& picture, const Colour& tint) {
    for (std::uint32_t& pixel : picture.Pixels()) {
        const auto channel = [&](int shift, double by) {
            return std::uint32_t((pixel >> shift & 255) * by / 255) << shift;
        };
        pixel = (pixel & 0xff000000) | channel(16, tint.r) | channel(8, tint.g) | channel(0, tint.b);
    }
}

}  // namespace

// Adds a face, hair and the missing half of an outfit; they change with `variety`, so that many pairings get seen.
Look FittingRoom::Dressed(std::vector<int> codes, std::size_t variety) const {
    // ItemOf throws for a code that no table lists, so a mistyped code ends here rather than in a
    // tile.
    std::set<std::string> worn;
    for (const int code : codes) worn.insert(wardrobe.ItemOf(code).category->key);
    std::vector<std::string> wanted = {"hair_front", "hair_back", "eye", "eyebrow", "mouth"};
    const bool hasBottom = worn.contains("pants") || worn.contains("skirt");
    // Socks or shoes without a bottom keep the legs bare, as a skirt or pants could cover them. A
    // lone top gets pants for an odd `variety` and a skirt for an even one; a one-piece gets
    // neither top nor bottom.
    const bool showsLegs = worn.contains("socks") || worn.contains("shoes");
    if (!worn.contains("onepiece")) wanted.emplace_back("top");
    if (!worn.contains("onepiece") && !hasBottom && !showsLegs) wanted.emplace_back(variety % 2 ? "pants" : "skirt");
    for (const std::string& key : wanted) {
        const auto items = wardrobe.ItemsOf(key);
        // The test for an empty category comes before the modulo, which would otherwise divide by
        // zero.
        if (!worn.contains(key) && !items.empty()) codes.push_back(items[variety % items.size()]->code);
    }
    // The steps of 5 and 7 make neighbouring tiles differ in tone. With 8 skin tones, varieties 0,
    // 1 and 2 take tones 1, 6 and 3.
    return {codes, wardrobe.skinTones[(1 + variety * 5) % wardrobe.skinTones.size()],
            wardrobe.hairColours[(4 + variety * 7) % wardrobe.hairColours.size()]};
}

Tile FittingRoom::Worn(const std::string& label, const Look& look, const Box& view, double scale) const {
    const auto stack = Stack(wardrobe, look);
    std::string key = fmt::format("{} {} {}", view.x, view.y, scale);
    // The key gathers what the picture depends on: the view's corner, the scale, and each layer's
    // rendering and tint, in stacking order.
    for (const DollLayer& layer : stack) key += parts.Of(layer).key + layer.tint.value_or(Colour()).Hex();
    // The stack, view and scale are copied because the function runs after this call has returned;
    // `parts` is reached through `this`.
    return {label, key, [=, this](cairo_t* pen) {
                for (const DollLayer& layer : stack) {
                    const Rendering& rendering = parts.Of(layer);
                    if (rendering.levels.empty()) continue;
                    const Picture picture = Picture::Load(LevelFor(rendering, scale));
                    if (layer.tint) Multiply(picture, *layer.tint);
                    const Box& content = rendering.content;
                    // Moves the layer from canvas to tile coordinates. With the view at x 100 and
                    // a scale of 0.5, content at x 200 lands at 50.
                    picture.DrawInto(pen, {(content.x - view.x) * scale, (content.y - view.y) * scale,
                                           content.width * scale, content.height * scale});
                }
            }};
}

// Shows an item's first layer as its icon cell does, using the rectangle from Parts and the
// placement from Framing. The addresses kept in `shown` stay valid because they point to
// renderings that Parts owns.
Tile FittingRoom::Cell(const Item& item) const {
    std::vector<std::pair<const Rendering*, Box>> shown;
    std::string key;
    const auto show = [&](const Rendering& rendering, const Box& rectangle, const Placement& placement) {
        const Box box = framing.InCell(rendering.content, rectangle, placement);
        shown.emplace_back(&rendering, box);
        key += fmt::format("{} {} {} {}", rendering.key, box.x, box.y, box.width);
    };
    const Sprite& face = parts.FacePicture();
    // The face picture goes in first, so that a face item is drawn on top of it.
    if (item.category->key == "face") show(face.rendering, face.rectangle, framing.OfFacePicture());
    show(parts.FirstLayer(item), parts.Rectangle(item), framing.Of(item));
    return {fmt::format("{} {}", item.code, item.silhouette.stem().string()), key, [shown](cairo_t* pen) {
                for (const auto& [rendering, box] : shown) {
                    // The level follows from the enlargement: content 200 wide in a box 100 wide
                    // asks for scale 0.5.
                    Picture::Load(LevelFor(*rendering, box.width / rendering->content.width)).DrawInto(pen, box);
                }
            }};
}

Sheet FittingRoom::WornSheet(const Category& category) const {
    const Box& view = category.sheetView;
    // The width is fixed and the height follows: a view of 620 by 800 gives scale 0.5 and tiles of
    // 310 by 400.
    const double scale = kWornWidth / view.width;
    Sheet sheet{category.key, kWornWidth, static_cast<int>(view.height * scale)};
    for (const Item* item : wardrobe.ItemsOf(category.key)) {
        const auto label = fmt::format("{} {}", item->code, item->silhouette.stem().string());
        // The number of tiles so far serves as `variety`, so each item is paired with the next set
        // of additions.
        sheet.tiles.push_back(Worn(label, Dressed({item->code}, sheet.tiles.size()), view, scale));
    }
    // The skin category has no item table, so its sheet consists of these tiles: one undressed
    // doll for each skin tone.
    for (std::size_t tone = 0; category.key == "skin" && tone < wardrobe.skinTones.size(); ++tone) {
        sheet.tiles.push_back(Worn(std::to_string(tone), {{}, wardrobe.skinTones[tone]}, view, scale));
    }
    return sheet;
}

Sheet FittingRoom::CellSheet(const Category& category) const {
    const int side = static_cast<int>(framing.CellSize());
    Sheet sheet{category.key + "-cells", side, side};
    for (const Item* item : wardrobe.ItemsOf(category.key)) sheet.tiles.push_back(Cell(*item));
    return sheet;
}

Sheet FittingRoom::Outfits() const {
    const double scale = kWornWidth / kCanvas.width;
    Sheet sheet{"outfits", kWornWidth, static_cast<int>(kCanvas.height * scale)};
    // The default seed and the plain modulo below give the same outfits on every run while the
    // wardrobe is unchanged. A standard distribution would not promise that across libraries.
    std::mt19937 random;
    for (int i = 0; i < kOutfits; ++i) {
        std::vector<std::string> keys = {"hair_front", "hair_back", "eye", "eyebrow", "mouth", "shoes"};
        keys.emplace_back(i % 3 == 0 ? "onepiece" : i % 3 == 1 ? "skirt" : "pants");
        if (i % 3 != 0) keys.emplace_back("top");
        for (const Category& category : wardrobe.categories) {
            const bool optional = category.key.starts_with("acc_") || category.key == "face" || category.key == "socks";
            // A number is drawn only for optional categories, so adding one shifts the picks of
            // every later outfit.
            if (optional && random() % 3 == 0) keys.push_back(category.key);
        }
        std::vector<int> codes;
        for (const std::string& key : keys) {
            const auto items = wardrobe.ItemsOf(key);
            if (!items.empty()) codes.push_back(items[random() % items.size()]->code);
        }
        sheet.tiles.push_back(Worn(std::to_string(i + 1), Dressed(codes, i), kCanvas, scale));
    }
    return sheet;
}

std::vector<Sheet> FittingRoom::Sheets(const std::vector<std::string>& subjects) const {
    constexpr double kChosenScale = 0.73;
    std::vector<Sheet> sheets;
    Sheet chosen{"chosen", int(kCanvas.width * kChosenScale), int(kCanvas.height * kChosenScale)};
    for (const std::string& subject : subjects) {
        const std::size_t before = sheets.size();
        for (const Category& category : wardrobe.categories) {
            if (subject != "all" && subject != category.key) continue;
            sheets.push_back(WornSheet(category));
            sheets.push_back(CellSheet(category));
        }
        if (subject == "all" || subject == "outfits") sheets.push_back(Outfits());
        if (subject == "all" || subject == "kit") sheets.push_back(KitSheet(wardrobe.kit));
        // A subject that added no sheet above is read as item codes joined by '+'. A misspelt
        // category therefore ends up here too.
        if (sheets.size() > before) continue;

        std::vector<int> codes;
        for (const std::string& code : Split(subject, "+")) codes.push_back(static_cast<int>(Number(code)));
        chosen.tiles.push_back(Worn(subject, Dressed(codes, chosen.tiles.size()), kCanvas, kChosenScale));
    }
    sheets.push_back(chosen);
    return sheets;
}

}  // namespace bake
