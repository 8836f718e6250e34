// The elements that hair is made of.

#include <algorithm>
#include <cmath>

#include "bake/art/styler.h"
#include "bake/base/error.h"
#include "bake/base/text.h"
#include "bake/base/xml.h"

namespace bake {
namespace {

// A line of 4 is stroked at 5.6 in the silhouette and 2.4 in the details. Half of each lies
// outside its shape, so a rim of 1.6 stays visible.
constexpr double kInnerLine = 0.6;
constexpr double kRimLine = 1.4;
constexpr double kHaloOpacity = 0.06;

// A tint can only darken, so the shine is set off by dimming the hair where it lies. Each stop is a height on the
// canvas and how far `$main` is taken towards `kDim`, which is warm because a cool grey muddies fair hair.
constexpr Colour kDim{221, 199, 209};
// The gradient runs from y = 0 to this height, and the heights in `kTone` are divided by it: 190
// becomes an offset of 0.2375. They must ascend, as gradient stops do.
constexpr double kToneHeight = 800;
// A depth of 1 is `kDim` itself and 0 plain `$main`; a negative one goes the other way, away from
// `kDim`.
constexpr std::pair<double, double> kTone[] = {{70, 0.3},   {125, 0.35}, {190, 1},   {285, 0},
                                               {400, 0.45}, {540, 0.4},  {740, -0.3}};

// Profiles from root to tip, as fractions of `w`. An end of 0 is a point and any other end is
// blunt.
const std::vector<double> kLeaf = {0.3, 0.8, 1, 0.95, 0.66, 0};
const std::vector<double> kSpindle = {0, 0.75, 1, 0.75, 0};
const std::vector<double> kRope = {1, 0.95, 0.65};

std::string Data(const Contour& contour) {
    return PathData({contour});
}

}  // namespace

// A single `w` scales the `usual` widths.
std::vector<Ribbon> Styler::Ribbons(Node source, const Style& style, std::vector<double> usual) const {
    // One number scales the profile: `w="20"` turns `kLeaf` into 6, 16, 20, 19, 13.2 and 0. Two or
    // more replace it and may differ in count from it.
    auto widths = Numbers(source.attribute("w").as_string("3"), 1, SIZE_MAX);
    if (widths.size() == 1) {
        for (double& width : usual) width *= widths.front();
        widths = usual;
    }
    std::vector<Ribbon> ribbons;
    for (const Contour& spine : Geometry(source, style, false)) ribbons.emplace_back(spine, widths);
    return ribbons;
}

void Styler::Fill(Node out, const std::string& data, const std::string& paint, double opacity) {
    Add(out, "path", {{"d", data}, {"fill", paint}, {"fill-opacity", fmt::format("{}", opacity)}});
}

// The children are drawn as a swollen silhouette first, which leaves one bold outline around all their fine ones.
void Styler::Hair(Node source, Node out, const Style& style) {
    Style rim = style;
    rim.silhouette = true;
    rim.line *= kRimLine;
    if (const auto onto = source.attribute("shadow")) {
        // The shadow is the silhouette again, faint and 8 units lower. The shift sits inside the
        // clip, so the shape it falls on stays put.
        const Node skin = Clipped(out, PathData(ParsePath(kit.Expand(onto.value()))));
        Children(source, Add(skin, "g", {{"opacity", "0.16"}, {"transform", "translate(0 8)"}}), rim);
    }
    // Must come before the details, which cover all of the silhouette but its rim.
    Children(source, out, rim);

    const std::string id = NewId();
    // In user space the tones depend on the height on the canvas and not on each lock's box, so
    // the shine runs across neighbouring locks as one band.
    const Node gradient =
        Add(out, "linearGradient",
            {{"id", id}, {"gradientUnits", "userSpaceOnUse"}, {"x2", "0"}, {"y2", fmt::format("{}", kToneHeight)}});
    const Colour lit = style.slots.at("main");
    for (const auto& [y, depth] : kTone) {
        const auto channel = [=, depth = depth](double from, double to) {
            // A negative depth can overshoot: red 255 against 221 at -0.3 gives 265.2, which is
            // held at 255.
            return std::min(255.0, std::lerp(from, to, depth));
        };
        const Colour tone{channel(lit.r, kDim.r), channel(lit.g, kDim.g), channel(lit.b, kDim.b)};
        Add(gradient, "stop", {{"offset", fmt::format("{}", y / kToneHeight)}, {"stop-color", tone.Hex()}});
    }
    Style inner = style;
    inner.line *= kInnerLine;
    // From here on Paint answers a plain `$main` with the gradient.
    inner.mainPaint = "url(#" + id + ")";
    inner.ink = lit.Derived("line");
    Children(source, out, inner);
}

// Its outline and shade fade out towards the root, so that it grows out of whatever lies beneath.
void Styler::Tress(Node source, Node out, const Style& style) {
    if (!layers.contains(style.layer)) return;
    const std::string_view fill = source.attribute("fill").as_string("$main");
    const std::string ink = style.slots.at("main").Derived("line").Hex();
    const double root = Value(source, "root", 0.4);
    for (const Ribbon& lock : Ribbons(source, style, kLeaf)) {
        const std::string outline = Data(lock.Outline());
        Fill(out, outline, style.silhouette ? ink : Paint(fill, out, style));
        // In the silhouette pass a lock is only a solid shape with a full outline; the fading and
        // the details belong to the second pass.
        if (style.silhouette) {
            Line(out, outline, ink, style.line);
            continue;
        }
        // The shade has no width at the root and reaches from -1 to -0.15 at the tip, which is
        // 42.5% of the lock.
        const auto shadeEdge = [](double along) { return -1 + 0.85 * along; };
        Fill(out, Data(lock.Between([](double) { return -1; }, shadeEdge)), kShadeColour, kShadeOpacity);

        const int strands = static_cast<int>(Value(source, "strands", 1));
        for (int i = 0; i < strands; ++i) {
            // Spreads the strands slightly off centre: one lies at 0.2, two at -0.2 and 0.47. Odd
            // ones sit nearer the root, so that neighbours do not start and end together.
            const double across = (i + 1.2) * 2 / (strands + 1) - 1;
            Fill(out, Data(i % 2 ? lock.Sliver(0.1, 0.7, across, 2.4) : lock.Sliver(0.35, 0.95, across, 2.4)), ink,
                 0.4);
        }
        for (const double at : Numbers(source.attribute("gleam").value(), 0, SIZE_MAX)) {
            // A glint reaches 30 units either way, or 0.16 of a short lock. On a lock 300 long
            // that is 0.1.
            const double reach = std::min(0.16, 30 / lock.Length()), width = lock.Width(at) * 0.15;
            const Path glints = {lock.Sliver(at - reach, at + reach, 0.42, width),
                                 lock.Sliver(at - reach * 0.5, at + reach * 0.8, 0, width * 0.8),
                                 lock.Sliver(at - reach * 0.4, at + reach * 0.3, -0.36, width * 0.5)};
            // The halo goes down before the glints so that it dims the hair around them and not
            // the glints.
            Fill(out, Data(lock.Sliver(at - reach * 2.2, at + reach * 2.2, 0.1, width * 5)), kShadeColour,
                 kHaloOpacity);
            Fill(out, PathData(glints), "#fff");
        }
        // A gap below 1 draws no rings, which also keeps the step of the loop above zero.
        if (const double gap = Value(source, "rings", 0); gap >= 1) {
            Path rings;
            // Rings start from alternate edges, sag 4 units towards the tip and stop past the
            // middle. The first lies at half of `root`, where the outline begins too.
            for (double at = root / 2, side = 1; at < 1; at += gap / lock.Length(), side = -side) {
                const double sag = at + 4 / lock.Length();
                rings.push_back(
                    {{lock.At(at, side), lock.At(sag, side / 2), lock.At(sag, 0), lock.At(sag, -side / 3)}});
            }
            Line(out, PathData(rings), ink, 2, 0.45);
        }

        // Without a fade a plain stroke will do, and `pen` below could not divide by `root`.
        if (root <= 0) {
            Line(out, outline, ink, style.line);
            continue;
        }
        for (const double side : {-1, 1}) {
            const auto pen = [&](double along) {
                // Grows from nothing at half of `root` to the full line at `root`: with 0.4 it is
                // 0 at 0.2, half at 0.3 and whole at 0.4. Dividing by the lock's width turns units
                // into `across`, and the floor of 0.5 avoids a division by zero at a pointed tip.
                return std::clamp(2 * along / root - 1, 0.0, 1.0) * style.line / std::max(0.5, lock.Width(along));
            };
            const auto outer = [&](double along) { return side + pen(along); };
            Fill(out, Data(lock.Between([&](double along) { return side - pen(along); }, outer, root / 2)), ink);
        }
        if (lock.Width(1) > 0) {
            // The same curve as the rounded end in Ribbon::Outline, so the line lies on the edge
            // of the fill. The two must change together.
            const double beyond = 1 + lock.Width(1) * 2 / 3 / lock.Length();
            Line(out, Data({{lock.At(1, 1), lock.At(beyond, 1), lock.At(beyond, -1), lock.At(1, -1)}}), ink,
                 style.line);
        }
    }
}

void Styler::Strand(Node source, Node out, const Style& style) {
    // Strands add nothing to the silhouette, so they get no rim of their own.
    if (!layers.contains(style.layer) || style.silhouette) return;
    const auto fill = source.attribute("fill");
    const std::string paint = fill ? Paint(fill.value(), out, style) : style.ink.Hex();
    for (const Ribbon& strand : Ribbons(source, style, kSpindle)) {
        Fill(out, Data(strand.Outline()), paint, Value(source, "opacity", fill ? 1 : 0.55));
    }
}

// One repeat of a plait or a ringlet, with a glint and a strand line that run the way its hair does.
void Styler::Link(const Contour& outline, const Ribbon& grain, Node source, Node out, const Style& style) {
    // Runs for layers that are not drawn as well, since Filled still visits the children.
    Filled(Data(outline), source, out, style);
    if (style.silhouette || !layers.contains(style.layer)) return;
    Fill(out, Data(grain.Sliver(0.12, 0.55, -0.15, grain.Width(0.4) * 0.24)), "#fff");
    Fill(out, Data(grain.Sliver(0.35, 0.92, 0.25, 2)), style.slots.at("main").Derived("line").Hex(), 0.35);
}

void Styler::Plait(Node source, Node out, const Style& style) {
    for (const Ribbon& rope : Ribbons(source, style, kRope)) {
        for (double at = 0, side = 1; at < 1; side = -side) {
            // The floor of 8 keeps the loop moving where the rope thins out. `span` is the width
            // as a fraction of the rope's length.
            const double width = std::max(8.0, rope.Width(at)), span = width / rope.Length();
            // Each lobe starts near one edge and crosses the middle. It is 0.92 widths long but
            // the next begins 0.36 on, so the lobes overlap; with a width of 20 they are 7.2 units
            // apart.
            const Contour spine{{rope.At(at - span * 0.5, side * 0.7), rope.At(at - span * 0.15, side * 0.66),
                                 rope.At(at + span * 0.15, side * 0.3), rope.At(at + span * 0.42, -side * 0.3)}};
            const Ribbon lobe(spine, {width * 0.2, width * 0.5, width * 0.55, width * 0.42, 0});
            Link(lobe.Outline(), lobe, source, out, style);
            at += span * 0.36;
        }
    }
}

void Styler::Ringlet(Node source, Node out, const Style& style) {
    for (const Ribbon& curl : Ribbons(source, style, kRope)) {
        // Works from the tip up, so that each coil is painted over the one below it.
        for (double at = 1; at > 0;) {
            // With a width of 20 a span is 16.4 units, and the next coil lies 15.1 higher.
            const double width = std::max(12.0, curl.Width(at)), span = (8 + width * 0.42) / curl.Length();
            const auto place = [&](double down, double across) { return curl.At(at + down * span, across); };
            // A start point and four cubics that lead back to it. It covers more than one span, so
            // neighbouring coils overlap, and goes slightly past the ribbon's edges to give a
            // scalloped side.
            const Contour coil{
                {place(-0.9, 0.85), place(-1.3, 0.4), place(-1.6, -0.4), place(-1.5, -0.85), place(-1.3, -1.15),
                 place(-0.8, -1.15), place(-0.55, -0.9), place(-0.1, -0.4), place(0.2, 0.4), place(0.1, 0.85),
                 place(-0.1, 1.12), place(-0.6, 1.12), place(-0.9, 0.85)},
                true};
            // Runs from one side of the coil to the other, so that its glint and strand line go
            // round the curl and not down it.
            const Contour turn{{place(-0.3, 0.95), place(-0.2, 0.4), place(-0.5, -0.4), place(-0.95, -0.95)}};
            Link(coil, Ribbon(turn, {width * 0.5, width * 0.5}), source, out, style);
            at -= span * 0.92;
        }
    }
}

}  // namespace bake
