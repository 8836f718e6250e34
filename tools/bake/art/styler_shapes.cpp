// The elements that put paint on the canvas.

#include "bake/art/edging.h"
#include "bake/art/styler.h"
#include "bake/base/error.h"
#include "bake/base/text.h"
#include "bake/base/xml.h"

namespace bake {
namespace {

// Centred on the origin and drawn clockwise from the top left. With radii of half the size the
// straight parts shrink to nothing and an ellipse is left. Larger radii would make them negative,
// so callers keep within that.
std::string RoundedBox(double width, double height, double rx, double ry) {
    const double across = width - 2 * rx;
    const double down = height - 2 * ry;
    return fmt::format("M{0} {1}h{2}{6}{4} {5}v{3}{6}{7} {5}h{8}{6}{7} {9}v{10}{6}{4} {9}Z", -across / 2, -height / 2,
                       across, down, rx, ry, fmt::format("a{} {} 0 0 1 ", rx, ry), -rx, -across, -ry, -down);
}

// The outline of a gradient follows its middle colour.
std::string LeadingColour(std::string_view paint) {
    const auto stops = Split(paint, ">");
    // Of three stops the second is taken, of two the first and of four the second. A fill without
    // a colour of its own falls back to `$main`, so callers can always append `.line` to the
    // result.
    return stops.empty() || paint == "none" || paint.starts_with("url(") ? "$main" : stops[(stops.size() - 1) / 2];
}

}  // namespace

Path Styler::Geometry(Node source, const Style& style, bool closed) const {
    const std::string_view name = source.name();
    if (name == "oval" || name == "dot" || name == "glow") {
        // One radius makes a circle, two make an ellipse. Like a box, it is centred on the origin
        // and relies on `at` to place it.
        const auto r = Numbers(source.attribute("r").value(), 1, 2);
        return ParsePath(RoundedBox(2 * r.front(), 2 * r.back(), r.front(), r.back()));
    }
    if (name == "box") {
        const auto size = Numbers(source.attribute("size").value(), 1, 2);
        // The corner radius is held to half the shorter side, as RoundedBox needs.
        const double r = std::min({Value(source, "r", 3), size.front() / 2, size.back() / 2});
        return ParsePath(RoundedBox(size.front(), size.back(), r, r));
    }
    Path path = ParsePath(kit.Expand(source.attribute("d").value()));
    if (name == "half" || source.attribute("half")) return Symmetric(path, style.axis, closed);
    // Can close a contour but never opens one that the path data closed.
    for (Contour& contour : path) contour.closed |= closed;
    return path;
}

std::string Styler::Paint(std::string_view text, Node out, const Style& style) {
    if (text == "none" || text.starts_with("url(")) return std::string(text);
    // Matches the bare `$main` only; a gradient that contains it is built from the slot's own
    // colour.
    if (text == "$main" && !style.mainPaint.empty()) return style.mainPaint;
    const auto stops = Split(text, ">");
    if (stops.size() < 2) return kit.ColourOf(text, style.slots).Hex();
    const std::string id = NewId();
    // Runs from the top to the bottom of the shape that uses it. Each call with several stops adds
    // another gradient, so the result is best kept if it is needed twice.
    const Node gradient = Add(out, "linearGradient", {{"id", id}, {"x2", "0"}, {"y2", "1"}});
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // Three stops lie at 0, 0.5 and 1. There are at least two here, so the division is sound.
        Add(gradient, "stop",
            {{"offset", fmt::format("{}", double(i) / double(stops.size() - 1))},
             {"stop-color", kit.ColourOf(stops[i], style.slots).Hex()}});
    }
    return "url(#" + id + ")";
}

std::string Styler::PrintPaint(std::string_view text, Node out, Style style) {
    // The fields are the print's name, a colour and a scale, the last two optional.
    // `a:$accent:0.5` draws print `a` in the accent colour at half size.
    const auto fields = Split(text, ":");
    const Node print = kit.Print(fields.at(0));
    const auto tile = Numbers(print.attribute("viewBox").value(), 4, 4);
    const double scale = fields.size() > 2 ? Number(fields[2]) : 1;
    // The colour is looked up in the slots of the garment first, and then becomes `$main` for the
    // print's own shapes.
    style.slots["main"] = kit.ColourOf(fields.size() > 1 ? fields[1] : "$trim", style.slots);
    const std::string id = NewId();
    // Centres a tile on the axis: with the axis at 50, a tile 20 wide and a scale of 0.5 one tile
    // runs from 45 to 55.
    const auto transform = fmt::format("translate({} 0) scale({})", style.axis - tile[2] * scale / 2, scale);
    const Node pattern = Add(out, "pattern",
                             {{"id", id},
                              {"patternUnits", "userSpaceOnUse"},
                              {"width", fmt::format("{}", tile[2])},
                              {"height", fmt::format("{}", tile[3])},
                              {"patternTransform", transform}});
    // Otherwise a shape in the print filled with `$main` would be given the print again, without
    // end.
    style.print.clear();
    // Inside the tile, pairs and halves mirror about its middle.
    style.axis = tile[2] / 2;
    Children(print, pattern, style);
    return "url(#" + id + ")";
}

void Styler::Line(Node out, const std::string& data, const std::string& paint, double width, double opacity) {
    // A `line` of 0 therefore means no outline.
    if (width <= 0) return;
    Add(out, "path",
        {{"d", data},
         {"fill", "none"},
         {"stroke", paint},
         {"stroke-width", fmt::format("{:.2f}", width)},
         {"stroke-opacity", fmt::format("{}", opacity)},
         {"stroke-linecap", "round"},
         {"stroke-linejoin", "round"}});
}

// Colour, print, details, shade and outline, in that order.
void Styler::Filled(const std::string& data, Node source, Node out, Style style,
                    const std::function<void(Node)>& marks) {
    const std::string_view fill = source.attribute("fill").as_string(marks ? "$trim" : "$main");
    const auto ink = source.attribute("ink");
    // Set before any return, so that children inherit this ink even where the shape itself is not
    // drawn.
    style.ink = kit.ColourOf(ink ? ink.value() : LeadingColour(fill) + ".line", style.slots);
    // The shape is skipped but its children are visited, as one of them may be on a layer that is
    // drawn. They stay clipped to it all the same.
    if (!layers.contains(style.layer)) return Children(source, Clipped(out, data), style);
    if (style.silhouette) {
        Fill(out, data, style.ink.Hex());
        return Line(out, data, style.ink.Hex(), style.line);
    }

    Add(out, "path",
        {{"d", data}, {"fill", Paint(fill, out, style)}, {"fill-opacity", source.attribute("opacity").value()}});
    // An inherited print covers only shapes in plain `$main`. A shape with another fill needs a
    // `print` of its own, and `none` turns an inherited one off.
    const std::string print = source.attribute("print").as_string(fill == "$main" ? style.print.c_str() : "");
    if (!print.empty() && print != "none") Add(out, "path", {{"d", data}, {"fill", PrintPaint(print, out, style)}});

    // Marks, children and shade share this clip. The outline is left out of it, or its outer half
    // would be cut away.
    const Node inside = Clipped(out, data);
    if (marks) marks(inside);
    Children(source, inside, style);

    const Box bounds = Bounds(ParsePath(data));
    // A tenth of the size within limits: a shape of 60 by 100 gets 6 and 6, the 10 being cut to
    // the upper limit.
    std::vector shade = {std::clamp(bounds.width * 0.1, 3.0, 9.0), std::clamp(bounds.height * 0.1, 3.0, 6.0)};
    if (source.attribute("shade") || marks) shade = Numbers(source.attribute("shade").as_string("0"), 1, 2);
    if (shade.front() != 0 || shade.back() != 0) {
        // A huge rectangle with the shape as a hole, moved up and to the left. Inside the clip
        // that leaves a strip along the right and lower edges.
        Add(inside, "path",
            {{"d", "M-4000-4000H4000V4000H-4000Z" + data},
             {"fill-rule", "evenodd"},
             {"fill", kShadeColour},
             {"fill-opacity", fmt::format("{}", kShadeOpacity)},
             {"transform", fmt::format("translate({:.1f} {:.1f})", -shade.front(), -shade.back())}});
    }
    Line(out, data, style.ink.Hex(), style.line);
}

void Styler::Shape(Node source, Node out, const Style& style) {
    const Path path = Geometry(source, style, true);
    Filled(PathData(source.attribute("bumps") ? Bumpy(path, Value(source, "bumps", 0)) : path), source, out, style);
}

void Styler::Edge(Node source, Node out, const Style& style) {
    const std::string_view name = source.name();
    const double depth = Value(source, "w", 16);
    const Edging edging = (name == "frill" ? Frill : Lace)(Geometry(source, style, false), depth);
    Style finer = style;
    // Element has already put an explicit `line` into the style, and that is used unthinned.
    if (!source.attribute("line")) finer.line *= 0.7;
    const auto ink = kit.ColourOf(LeadingColour(source.attribute("fill").as_string("$trim")) + ".line", style.slots);
    // The marks come after the print and before the shade and outline. At the usual depth of 16
    // those of lace are 4.32 wide, those of a frill 2.
    Filled(edging.band, source, out, finer, [&](Node inside) {
        if (name != "scallop") Line(inside, edging.marks, ink.Hex(), name == "lace" ? depth * 0.27 : 2, 0.45);
    });
}

void Styler::Flat(Node source, Node out, const Style& style) {
    if (!layers.contains(style.layer) || style.silhouette) return;
    std::string paint = Paint(source.attribute("fill").as_string("$trim"), out, style);
    if (std::string_view(source.name()) == "glow") {
        const std::string id = NewId();
        const Node gradient = Add(out, "radialGradient", {{"id", id}});
        Add(gradient, "stop", {{"stop-color", paint}});
        // The same paint, fully transparent at the rim, makes the glow fade out without changing
        // its hue.
        Add(gradient, "stop", {{"offset", "1"}, {"stop-color", paint}, {"stop-opacity", "0"}});
        paint = "url(#" + id + ")";
    }
    Add(out, "path",
        {{"d", PathData(Geometry(source, style, true))},
         {"fill", paint},
         {"fill-opacity", source.attribute("opacity").value()}});
}

void Styler::Stroke(Node source, Node out, const Style& style) {
    if (!layers.contains(style.layer) || style.silhouette) return;
    const std::string_view name = source.name();
    const std::string data = PathData(Geometry(source, style, false));
    const bool seam = name == "seam";
    // Kept as a string because the ink's text is a temporary that ends with this statement.
    const std::string fill = source.attribute("fill").as_string(seam ? style.ink.Hex().c_str() : "$trim");
    const double width = Value(source, "w", seam ? style.line * 0.6 : 5);
    if (name == "cord") {
        // A wider line beneath leaves a rim of 0.65 lines on each side: a width of 5 and a line of
        // 4 give 10.2, so 2.6 shows on either side.
        Line(out, data, kit.ColourOf(LeadingColour(fill) + ".line", style.slots).Hex(), width + style.line * 1.3);
    }
    Line(out, data, Paint(fill, out, style), width, Value(source, "opacity", seam ? 0.5 : 1));
    // Paint has added its gradient before Line runs, so for a width above zero the last child is
    // the path just drawn. The darker line under a cord stays solid.
    if (const auto dash = source.attribute("dash")) SetAttribute(out.last_child(), "stroke-dasharray", dash.value());
}

}  // namespace bake
