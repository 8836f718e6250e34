/*
 * Makes one tile for each sample by writing a line of the drawing markup, having Styler turn it
 * into plain SVG and keeping the result for the tile to render when it is drawn.
 */
#include "bake/art/kit_sheet.h"

#include <fmt/core.h>

#include "bake/art/styler.h"
#include "bake/atlas/picture.h"
#include "bake/base/xml.h"

namespace bake {

Sheet KitSheet(const Kit& kit) {
    static constexpr Box kView{-55, -55, 110, 110};
    Sheet sheet{"kit", static_cast<int>(kView.width), static_cast<int>(kView.height)};
    const auto add = [&](const std::string& name, const std::string& markup) {
        // The viewBox repeats kView and has to change with it, or samples would be cut off or
        // shifted.
        auto drawing = ParseSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-55 -55 110 110"/>)");
        Styler(kit).Children(ParseSvg("<svg>" + markup + "</svg>").first_child(), drawing.first_child(), {});
        const std::string svg = ToText(drawing);
        sheet.tiles.push_back(
            {name, svg, [svg](cairo_t* pen) {
                 Picture::Render(svg, kView, kView, 1).DrawInto(pen, {0, 0, kView.width, kView.height});
             }});
    };
    for (const auto& [name, trim] : kit.Trims()) {
        // Trims whose root has no `size` attribute are left out, since the sample sets that
        // attribute.
        if (trim.first_child().attribute("size")) add(name, fmt::format(R"(<{} size="80"/>)", name));
    }
    for (const auto& [name, print] : kit.Prints()) add(name, fmt::format(R"(<box size="100" print="{}"/>)", name));
    for (const auto& [name, colour] : kit.Palette()) add(name, fmt::format(R"(<oval r="44" fill="${}"/>)", name));
    return sheet;
}

}  // namespace bake
