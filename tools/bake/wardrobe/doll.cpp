/*
 * Draws a dressed figure into an SVG node as a pile of layers. ReadLook reads the skin, hair, body
 * and item codes from an element, Stack turns that look into layers sorted from back to front, and
 * DrawDoll hands them one by one to DrawLayer, which styles either a body drawing or, through
 * DrawItem, an item's silhouette. A layer with a tint is drawn into a group whose filter
 * multiplies its colours by that tint.
 */
#include "bake/wardrobe/doll.h"

#include "bake/art/styler.h"
#include "bake/base/error.h"
#include "bake/base/text.h"
#include "bake/base/xml.h"

namespace bake {
namespace {

// Just short of white, so that highlights still show once the tint has multiplied both.
constexpr Colour kTintedMain{244, 238, 241};

void DrawItem(const Wardrobe& wardrobe, const Item& item, const std::string& layer, Styler& styler,
              pugi::xml_node out) {
    const Category& category = *item.category;
    Style style{.print = item.print, .motif = item.motif, .axis = kCanvas.Centre().x};
    if (category.tinted) style.slots["main"] = kTintedMain;
    for (std::size_t i = 0; i < item.colours.size(); ++i)
        style.slots[kSlots[i]] = wardrobe.kit.ColourOf(item.colours[i]);

    auto document = ParseSvg(ReadFile(item.silhouette));
    pugi::xml_node source = document.child("svg");
    if (layer == "sleeve") {
        // The hands lie over the garment, so all of it that is not behind them is drawn once more on top.
        source = document.append_child("svg");
        pugi::xml_node cover = source.append_copy(document.child("svg"));
        cover.set_name("g");
        SetAttribute(cover, "inside", "@around_hands");
    } else if (layer != category.layers.front()) {
        styler.layers = {layer};
    } else if (category.HasSleeves()) {
        styler.layers.insert("behind");
    }
    styler.Children(source, out, style);

    // The names met are checked once Children has walked the drawing. A drawing may name just one
    // layer, "behind" with sleeves and otherwise the category's last, so a misspelt name throws.
    const std::string allowed = category.HasSleeves() ? "behind" : category.layers.back();
    for (const std::string& met : styler.layersMet) {
        if (met != allowed) throw Error("{} has no layer '{}'", category.key, met);
    }
}

// The matrix has the tint's channels on its diagonal and leaves alpha alone: a red of 244 under a
// tint red of 128 comes out near 122. Filters work in linear light by default, so sRGB is set to
// multiply the colours as written. The id comes from the tint, so equal tints repeat the same
// definition.
pugi::xml_node Tinted(pugi::xml_node out, const Colour& tint) {
    const std::string id = "tint" + tint.Hex().substr(1);
    const auto markup = fmt::format(
        R"svg(<filter id="{0}" color-interpolation-filters="sRGB"><feColorMatrix
              values="{1} 0 0 0 0 0 {2} 0 0 0 0 0 {3} 0 0 0 0 0 1 0"/></filter><g filter="url(#{0})"/>)svg",
        id, tint.r / 255, tint.g / 255, tint.b / 255);
    out.append_buffer(markup.data(), markup.size());
    // The group comes last in the markup, so this is the node to draw into, not the filter.
    return out.last_child();
}

}  // namespace

std::vector<std::string> DrawnLayers(const Category& category) {
    return category.HasSleeves() ? std::vector<std::string>{category.layers.front(), "sleeve"} : category.layers;
}

std::vector<DollLayer> Stack(const Wardrobe& wardrobe, const Look& look) {
    std::vector<DollLayer> stack;
    for (const BodyLayer& layer : wardrobe.body) {
        // With body "slim" only the layer named layer_slim stays; "all" keeps the lot.
        if (look.body != "all" && layer.name != "layer_" + look.body) continue;
        stack.push_back({layer.sortOrder, layer.skin ? std::optional(look.skin) : std::nullopt, nullptr, layer.sprite});
    }
    for (const int code : look.codes) {
        const Item& item = wardrobe.ItemOf(code);
        const Category& category = *item.category;
        for (const std::string& name : DrawnLayers(category)) {
            // A layer's place in its category's list is added to the category's order: at order
            // 10, a layer at index 2 sorts as 12.
            const auto index = std::ranges::find(category.layers, name) - category.layers.begin();
            stack.push_back({category.sortOrder + static_cast<int>(index),
                             category.tinted ? std::optional(look.hair) : std::nullopt, &item, name});
        }
    }
    // The sort is stable, so among equal orders the body stays below the items, and items keep the
    // order of their codes in the look.
    std::ranges::stable_sort(stack, {}, &DollLayer::sortOrder);
    return stack;
}

void DrawLayer(const Wardrobe& wardrobe, const DollLayer& layer, pugi::xml_node out, const std::string& idPrefix) {
    Styler styler(wardrobe.kit);
    styler.idPrefix = idPrefix;
    if (layer.item)
        return Naming(layer.item->Title(), [&] { DrawItem(wardrobe, *layer.item, layer.name, styler, out); });
    const fs::path file = wardrobe.folder / "body" / (layer.name + ".svg");
    Naming(file.string(), [&] {
        Style style{.axis = kCanvas.Centre().x};
        style.slots["main"] = Colour();
        styler.Children(ParseSvg(ReadFile(file)).child("svg"), out, style);
    });
}

void DrawDoll(const Wardrobe& wardrobe, const Look& look, pugi::xml_node out) {
    for (const DollLayer& layer : Stack(wardrobe, look)) {
        // Two dolls in one picture repeat an id only for the very same definition.
        const auto idPrefix = fmt::format("_{}{}_", layer.item ? layer.item->code : 0, layer.name);
        DrawLayer(wardrobe, layer, layer.tint ? Tinted(out, *layer.tint) : out, idPrefix);
    }
}

Look ReadLook(const Wardrobe& wardrobe, pugi::xml_node doll) {
    // A value of digits alone is an index into the palette, counted from zero; other text is
    // looked up as a colour of the kit. A missing attribute means index 1, the second entry. With
    // four skin tones 3 is the last index and 4 throws.
    const auto tint = [&](const char* name, const std::vector<Colour>& palette) {
        const std::string text = doll.attribute(name).as_string("1");
        if (text.find_first_not_of("0123456789") != text.npos) return wardrobe.kit.ColourOf(text);
        // Compared as a double, so that a huge index is refused here before stoul could overflow
        // on it.
        if (Number(text) >= double(palette.size())) throw Error("there is no {} colour {}", name, text);
        return palette[std::stoul(text)];
    };
    Look look{{},
              tint("skin", wardrobe.skinTones),
              tint("hair", wardrobe.hairColours),
              doll.attribute("body").as_string("all")};
    // A missing items attribute reads as an empty list, which leaves the body bare.
    for (const double code : Numbers(doll.attribute("items").value(), 0, SIZE_MAX)) look.codes.push_back(int(code));
    return look;
}

}  // namespace bake
