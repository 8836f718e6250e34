/*
 * Walks a source tree and appends the SVG it stands for to an output tree. Children hands each
 * element to Element, which updates the inherited style, sets up clipping and calls Dispatch, a
 * second time for a mirrored copy. Dispatch then picks a plain copy, a drawing method, a trim from
 * the kit or the doll callback, and several of these come back to Children for what is nested.
 * Styles are copied before they are changed, so a change reaches descendants but not siblings.
 */
#include "bake/art/styler.h"

#include <cmath>
#include <numbers>

#include "bake/base/error.h"
#include "bake/base/text.h"
#include "bake/base/xml.h"

namespace bake {
namespace {

using Names = std::set<std::string_view>;

// Elements that are copied whichever layers are drawn, because drawn parts may refer to them.
const Names kDefinitions = {"defs",    "clipPath", "mask",  "linearGradient", "radialGradient", "stop",
                            "pattern", "symbol",   "style", "filter",         "marker"};
const Names kGraphics = {"g",       "svg", "path", "rect",  "circle",   "ellipse", "line",  "polyline",
                         "polygon", "use", "text", "tspan", "textPath", "image",   "title", "desc"};
// Attributes in which a copied element may use slots such as `$main` or gradients written with
// `>`.
const Names kPaints = {"fill", "stroke", "stop-color", "flood-color", "color"};

constexpr int kDeepestTrim = 8;

}  // namespace

Styler::Node Styler::Add(Node parent, const char* name, Attributes attributes) {
    Node node = parent.append_child(name);
    for (const auto& [key, value] : attributes) {
        // Empty values are left out, so callers can pass on an optional attribute without testing
        // for it.
        if (!value.empty()) SetAttribute(node, key, value);
    }
    return node;
}

double Styler::Value(Node source, const char* name, double otherwise) {
    return source.attribute(name) ? Number(source.attribute(name).value()) : otherwise;
}

std::string Styler::Placement(Node source) {
    std::string transform = source.attribute("transform").value();
    if (const auto at = source.attribute("at")) {
        const auto xy = Numbers(at.value(), 2, 2);
        // SVG applies the rightmost transform first, so an element is turned about its own origin,
        // then moved by `at`, and its own `transform` comes last. Without any of the three the
        // result is empty and no group is needed.
        transform += fmt::format(" translate({} {})", xy[0], xy[1]);
    }
    if (source.attribute("turn")) transform += fmt::format(" rotate({})", Value(source, "turn", 0));
    return transform;
}

std::string Styler::NewId() {
    return idPrefix + std::to_string(ids++);
}

// Only what is added to the returned group is clipped, so callers must draw into that and not into
// `out`.
Styler::Node Styler::Clipped(Node out, const std::string& data, const char* rule) {
    const std::string id = NewId();
    Add(Add(out, "clipPath", {{"id", id}}), "path", {{"d", data}, {"clip-rule", rule}});
    return Add(out, "g", {{"clip-path", "url(#" + id + ")"}});
}

// Each clip nests in the one before, so the conditions combine. They are applied before the
// element's `at` and `turn`, and so are measured in the coordinates of its parent.
Styler::Node Styler::Confined(Node source, Node out) {
    const auto outline = [&](const char* name) {
        return PathData(ParsePath(kit.Expand(source.attribute(name).value())));
    };
    if (source.attribute("inside")) out = Clipped(out, outline("inside"));
    // Under the even-odd rule the outline becomes a hole in a huge rectangle, which leaves
    // everything but its inside.
    if (source.attribute("outside")) out = Clipped(out, "M-4000-4000H4000V4000H-4000Z" + outline("outside"), "evenodd");
    if (source.attribute("above") || source.attribute("below")) {
        // y grows downwards: `above` is the lower limit of what shows and `below` the upper one.
        // `above="50"` keeps y from -4000 to 50.
        out = Clipped(
            out, fmt::format("M-4000 {}H4000V{}H-4000Z", Value(source, "below", -4000), Value(source, "above", 4000)));
    }
    return out;
}

void Styler::Children(Node source, Node out, const Style& style) {
    for (const Node child : source.children()) {
        if (child.type() == pugi::node_element) {
            Element(child, out, style);
        } else {
            // Text has to survive for elements such as `text` and `style`.
            out.append_copy(child);
        }
    }
}

void Styler::Element(Node source, Node out, Style style) {
    // The layer is noted even if it is not among those drawn.
    if (const auto layer = source.attribute("layer")) layersMet.insert(style.layer = layer.value());
    style.line = Value(source, "line", style.line);
    Dispatch(source, Confined(source, out), style);
    if (source.attribute("pair") || std::string_view(source.name()) == "pair") {
        // The matrix maps x to 2 * axis - x, so with the axis at 50 a point at 30 lands on 70.
        // Confined runs again inside the group so that the clips are mirrored too.
        const Node mirrored = Add(out, "g", {{"transform", fmt::format("matrix(-1 0 0 1 {} 0)", 2 * style.axis)}});
        Dispatch(source, Confined(source, mirrored), style);
    }
}

void Styler::Dispatch(Node source, Node out, const Style& style) {
    static const std::map<std::string_view, void (Styler::*)(Node, Node, const Style&)> kElements = {
        {"shape", &Styler::Shape}, {"half", &Styler::Shape},     {"oval", &Styler::Shape},
        {"box", &Styler::Shape},   {"lace", &Styler::Edge},      {"scallop", &Styler::Edge},
        {"frill", &Styler::Edge},  {"patch", &Styler::Flat},     {"dot", &Styler::Flat},
        {"glow", &Styler::Flat},   {"seam", &Styler::Stroke},    {"stripe", &Styler::Stroke},
        {"cord", &Styler::Stroke}, {"pair", &Styler::Children},  {"row", &Styler::Row},
        {"hair", &Styler::Hair},   {"tress", &Styler::Tress},    {"strand", &Styler::Strand},
        {"plait", &Styler::Plait}, {"ringlet", &Styler::Ringlet}};
    const std::string name = std::string_view(source.name()) == "motif" ? style.motif : source.name();
    // A `motif` element draws nothing where the style names no motif.
    if (name.empty()) return;
    // Names starting with `fe` are taken for filter primitives unless the kit has a trim so
    // called. Standard writes the placement onto the copy itself, so this branch returns before a
    // group is made for it.
    if (kGraphics.contains(name) || kDefinitions.contains(name) || (name.starts_with("fe") && !kit.Trim(name))) {
        return Standard(source, out, style);
    }
    if (const auto transform = Placement(source); !transform.empty()) out = Add(out, "g", {{"transform", transform}});
    if (const auto element = kElements.find(name); element != kElements.end()) {
        (this->*element->second)(source, out, style);
    } else if (const Node trim = kit.Trim(name)) {
        Naming(name, [&] { Trim(trim, source, out, style); });
    } else if (name == "doll" && drawDoll) {
        drawDoll(source, out);
    } else {
        throw Error("<{}> is neither an element nor a trim", name);
    }
}

void Styler::Standard(Node source, Node out, Style style) {
    const std::string_view name = source.name();
    // Borrowing a layer that is drawn lets the definition and its contents pass the test below;
    // `layers` must not be empty.
    if (kDefinitions.contains(name)) style.layer = *layers.begin();
    // A `g` is copied even when its layer is not drawn, since its children may name one that is.
    if (name != "g" && !layers.contains(style.layer)) return;
    Node copy = out.append_child(source.name());
    for (const auto attribute : source.attributes()) {
        const std::string_view key = attribute.name();
        std::string value = attribute.value();
        if (kPaints.contains(key) && value.find_first_of("$>") != value.npos) value = Paint(value, out, style);
        if (key == "d") value = kit.Expand(value);
        SetAttribute(copy, attribute.name(), value);
    }
    // Replaces the `transform` copied above, which Placement has already put in front of the rest.
    if (source.attribute("at") || source.attribute("turn")) SetAttribute(copy, "transform", Placement(source));
    Children(source, copy, style);
}

// A trim with a size is drawn 100 units across around the origin; one without is a piece of a garment, drawn in place.
void Styler::Trim(Node trim, Node source, Node out, Style style) {
    // Eight levels are allowed and the ninth throws, which ends a recursion that would otherwise
    // not stop.
    if (++style.depth > kDeepestTrim) throw Error("a trim contains itself");
    // Every slot is resolved against the colours outside the trim, so the order of the loop does
    // not matter and two slots can be swapped. The user's attribute wins over the trim's own.
    const Colours outer = style.slots;
    for (const std::string slot : kSlots) {
        const char* key = slot == "main" ? "fill" : slot.c_str();
        const auto given = source.attribute(key) ? source.attribute(key) : trim.attribute(key);
        if (given) style.slots[slot] = kit.ColourOf(given.value(), outer);
    }
    if (source.attribute("fill") || trim.attribute("size")) style.print.clear();
    // A `mainPaint` belongs to the old `$main` and must not hide the new one.
    if (source.attribute("fill") || trim.attribute("fill")) style.mainPaint.clear();
    if (const auto print = source.attribute("print")) style.print = print.value();
    if (trim.attribute("size")) {
        const double size = Value(source, "size", Value(trim, "size", 0));
        if (size <= 0) throw Error("the size must be above zero");
        if (!source.attribute("line")) style.line *= std::clamp(0.35 + size * 0.007, 0.35, 1.0);
        // Undoes the scaling below. At size 50 a line of 4 becomes 4 * 0.7 = 2.8, then 5.6 here,
        // and shows as 2.8 again once scaled by 0.5. A `line` given by the user skips the thinning
        // only.
        style.line /= size / 100;
        style.axis = 0;
        out = Add(out, "g", {{"transform", fmt::format("scale({})", size / 100)}});
    }
    if (const auto opacity = source.attribute("opacity")) out = Add(out, "g", {{"opacity", opacity.value()}});
    Children(trim, out, style);
}

void Styler::Row(Node source, Node out, const Style& style) {
    for (const Contour& contour : Geometry(source, style, false)) {
        // An open contour has a copy at both ends, hence one more than its gaps: 100 units with a
        // gap of 20 take 6 copies, a closed one 5. `n` overrides this.
        const double fitting = Length(contour) / std::max(1.0, Value(source, "gap", 20)) + (contour.closed ? 0 : 1);
        const int count = static_cast<int>(std::lround(Value(source, "n", fitting)));
        const auto stations = Stations(contour, std::max(1, contour.closed ? count : count - 1));
        for (int i = 0; i < count; ++i) {
            const auto& [at, normal] = stations[i];
            // Turns the normal into a heading in degrees: (0, 1) gives 0 and (-1, 0) gives 90.
            const double turn =
                source.attribute("follow") ? std::atan2(-normal.x, normal.y) * 180 / std::numbers::pi : 0;
            const auto transform = fmt::format("translate({:.2f} {:.2f}) rotate({:.1f})", at.x, at.y, turn);
            Style local = style;
            // Each copy has its own origin, so pairs inside it mirror about that.
            local.axis = 0;
            Children(source, Add(out, "g", {{"transform", transform}}), local);
        }
    }
}

}  // namespace bake
