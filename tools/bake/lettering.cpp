/*
 * Puts one language's words from a JSON table into a marked text element and picks a font size at
 * which they fit. Translations holds the rows, LetteredText finds the marked element, and Letter
 * rewrites it in place, rendering the words at each trial size to measure them when a width limit
 * is set. Letter strips the marker attributes at the end, so LetteredText no longer finds the
 * element afterwards, and a caller that wants several languages needs a fresh copy of the drawing
 * for each.
 */
#include "bake/lettering.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/atlas/picture.h"
#include "bake/base/error.h"
#include "bake/base/json.h"
#include "bake/base/text.h"
#include "bake/base/xml.h"

namespace bake {
namespace {

// The tags that choose the shapes of the letters, by the table's names of the languages.
const std::map<std::string, std::string, std::less<>> kTags = {{"korean", "ko"},
                                                               {"english", "en"},
                                                               {"portuguese", "pt"},
                                                               {"chinese_traditional", "zh-Hant"},
                                                               {"chinese_simplified", "zh-Hans"},
                                                               {"japanese", "ja"},
                                                               {"russian", "ru"},
                                                               {"vietnamese", "vi"},
                                                               {"spanish", "es"},
                                                               {"indonesian", "id"}};

// Of a capital or of an ideograph, in ems above the baseline.
constexpr double kMiddle = 0.36;

// The width of the ink of the letters alone, filled, at that size, to the pixel.
double InkWidth(pugi::xml_node text, double size) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    const double x = text.attribute("x").as_double();
    // The view reaches 4000 units to both sides of the text's x, so that ink fits whichever way
    // the text is anchored. With x 200 and size 50 it spans -3800 to 4200 and is 100 high.
    const Box view{x - 4000, 0, 8000, 2 * size};
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "viewBox", fmt::format("{} {} {} {}", view.x, view.y, view.width, view.height));
    pugi::xml_node letters = root.append_copy(text);
    // Without these attributes SVG's defaults apply, a black fill and no stroke, so an outline
    // does not add to the width.
    for (const char* dropped : {"id", "fill", "stroke", "stroke-width"}) letters.remove_attribute(dropped);
    SetAttribute(letters, "y", fmt::format("{}", 1.3 * size));
    SetAttribute(letters, "font-size", fmt::format("{}", size));
    return Picture::Render(ToText(root), view, view, 1).InkBounds().width;
}

// Searches data-sizes, a flat list of pairs, and falls back on font-size: "korean 40 russian 32"
// gives 32 for russian, while english gets the element's own size. The first match wins. The
// font-size must exist even when a pair supplies the size, because Letter needs it to find the
// middle of the letters.
double SizeFor(pugi::xml_node text, const std::string& language) {
    if (!text.attribute("font-size")) throw Error("the lettering has no font-size");
    const auto sizes = Split(text.attribute("data-sizes").value());
    if (sizes.size() % 2 != 0) throw Error("data-sizes must pair each language with a size");
    for (std::size_t i = 0; i < sizes.size(); i += 2) {
        if (sizes[i] == language) return Number(sizes[i + 1]);
    }
    return Number(text.attribute("font-size").value());
}

}  // namespace

Translations::Translations(const fs::path& table) {
    if (!fs::exists(table)) return;
    const Json json = ReadJson(table);
    Naming(table.string(), [&] {
        for (const Json& row : json.at("data")) {
            Cells cells;
            for (const auto& [column, text] : row.items()) {
                // Each column but the key is taken for a language; its name is not checked until
                // Letter looks up the tag.
                if (column != "key") cells.emplace_back(column, text.get<std::string>());
            }
            rows.emplace_back(row.at("key").get<std::string>(), std::move(cells));
        }
    });
}

// The first row with the key wins. Without a table there are no rows, so each lookup throws.
const Translations::Cells& Translations::Row(const std::string& key) const {
    const auto row = std::ranges::find(rows, key, &std::pair<std::string, Cells>::first);
    if (row == rows.end()) throw Error("the text table has no row '{}'", key);
    return row->second;
}

pugi::xml_node LetteredText(pugi::xml_node root) {
    const pugi::xpath_node_set texts = root.select_nodes("descendant-or-self::*[@data-text]");
    // Each language's sprite holds the words of one row, and a second text would keep its placeholder.
    if (texts.size() > 1) {
        throw Error("a drawing letters one text, and this one has a second, '{}'",
                    texts[1].node().attribute("data-text").value());
    }
    return texts.empty() ? pugi::xml_node() : texts.first().node();
}

void Letter(pugi::xml_node text, const std::string& language, const std::string& words) {
    if (words.empty()) throw Error("the text table has no {} for '{}'", language, text.attribute("data-text").value());
    const auto tag = kTags.find(language);
    if (tag == kTags.end()) throw Error("the text table has a language '{}' that the game does not know", language);
    // The words and the language are set before the size is sought, because InkWidth measures a
    // copy of this element.
    text.text().set(words.c_str());
    SetAttribute(text, "xml:lang", tag->second);

    double size = SizeFor(text, language);
    if (const auto fit = text.attribute("data-fit")) {
        const double most = Number(fit.value());
        // The spacing between letters does not grow with them, so a second try may be needed.
        for (double width = InkWidth(text, size); width > most; width = InkWidth(text, size)) {
            if (size < 1) throw Error("'{}' cannot be made {} wide", words, most);
            // At size 40, a width of 250 against a limit of 200 gives 32. The cap of 0.99 and the
            // rounding down make each try smaller than the last, so the loop ends with a fit or
            // with the error below size 1.
            size = std::floor(size * std::min(0.99, most / width) * 10) / 10;
        }
    }
    // Uses the element's original y and font-size, so it must come before both are overwritten.
    // With y 100 and font-size 50 the middle is at 82, and at size 30 the baseline moves to 92.8.
    const double middle = text.attribute("y").as_double() - kMiddle * Number(text.attribute("font-size").value());
    SetAttribute(text, "y", fmt::format("{}", middle + kMiddle * size));
    SetAttribute(text, "font-size", fmt::format("{}", size));
    for (const char* done : {"data-text", "data-sizes", "data-fit"}) text.remove_attribute(done);
}

}  // namespace bake
