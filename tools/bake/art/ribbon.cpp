/*
 * Turns a spine and a few widths into closed contours. The constructor samples the spine into
 * stations and gives them smoothed normals, and At maps a place on the band to the canvas by
 * blending two neighbouring stations. Edge walks along At in short steps. Outline, Between and
 * Sliver join one walk out and one walk back into a closed shape.
 */
#include "bake/art/ribbon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/base/error.h"

namespace bake {
namespace {

constexpr double kStride = 3;

// A length of 100 gives 33 steps; the floor of 12 keeps short bands curved.
int Steps(double length) {
    return std::max(12, static_cast<int>(length / kStride));
}

// Goes on along `next`, after a straight join.
void Append(Contour& contour, const Contour& next) {
    contour.LineTo(next.points.front());
    contour.points.insert(contour.points.end(), next.points.begin() + 1, next.points.end());
}

}  // namespace

// Members are initialised in the order the class declares them, so `length` must stay declared
// before `stations`, which uses it.
Ribbon::Ribbon(const Contour& spine, std::vector<double> widths)
    : widths(std::move(widths)), length(bake::Length(spine)), stations(Stations(spine, Steps(length))) {
    if (length < 1) throw Error("a lock of hair has no length");
    // The normals of a flattened curve turn in jumps, which a wide band would show as kinks.
    const int last = static_cast<int>(stations.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Point chord = stations[std::min(i + 2, last)].at - stations[std::max(i - 2, 0)].at;
        stations[i].normal = Point{-chord.y, chord.x} * (1 / std::max(1e-6, std::hypot(chord.x, chord.y)));
    }
}

double Ribbon::Width(double along) const {
    const int spans = static_cast<int>(widths.size()) - 1;
    const double place = std::clamp(along, 0.0, 1.0) * spans;
    // At the tip `place` equals `spans`; the last span is then used with t = 1, which keeps `i +
    // 1` in range.
    const int i = std::min(static_cast<int>(place), spans - 1);
    const double t = place - i;
    const double from = widths[i], to = widths[i + 1];
    const double leaving = i > 0 ? (to - widths[i - 1]) / 2 : to - from;
    const double arriving = i + 1 < spans ? (widths[i + 2] - from) / 2 : to - from;
    // Bends the straight blend into a cubic whose slopes agree where spans meet. Widths 0, 0.75, 1
    // at t = 0.5 of the first span give 0.375 + 0.25 * 0.125 = 0.406.
    const double bow = (1 - t) * (leaving - (to - from)) - t * (arriving - (to - from));
    return std::max(0.0, std::lerp(from, to, t) + t * (1 - t) * bow);
}

Point Ribbon::At(double along, double across) const {
    const double within = std::clamp(along, 0.0, 1.0);
    const double place = within * double(stations.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(place), stations.size() - 2);
    const double t = place - double(i);
    const Point normal = stations[i].normal * (1 - t) + stations[i + 1].normal * t;
    // The last term is the normal turned back to the spine's direction, and is zero unless `along`
    // lies outside 0 to 1.
    return stations[i].at * (1 - t) + stations[i + 1].at * t + normal * (across * Width(along) / 2) +
           Point{normal.y, -normal.x} * ((along - within) * length);
}

Contour Ribbon::Edge(const Across& across, double from, double to) const {
    Contour edge{{At(from, across(from))}};
    const int steps = Steps(std::abs(to - from) * length);
    for (int step = 1; step <= steps; ++step) {
        const double along = std::lerp(from, to, double(step) / steps);
        edge.LineTo(At(along, across(along)));
    }
    return edge;
}

Contour Ribbon::Outline() const {
    const auto side = [&](double across, double from, double to) {
        Contour edge = Edge([=](double) { return across; }, from, to);
        // Handles of two thirds of the width make the end nearly a half circle: a width of 20
        // bulges by 10.
        const double beyond = to + (to - from) * Width(to) * 2 / 3 / length;
        edge.points.insert(edge.points.end(), {At(beyond, across), At(beyond, -across), At(to, -across)});
        return edge;
    };
    Contour outline = side(1, 0, 1);
    Append(outline, side(-1, 1, 0));
    outline.closed = true;
    return outline;
}

Contour Ribbon::Between(const Across& one, const Across& other, double from, double to) const {
    Contour band = Edge(one, from, to);
    Append(band, Edge(other, to, from));
    band.closed = true;
    return band;
}

Contour Ribbon::Sliver(double from, double to, double across, double width) const {
    const auto swell = [&](double along) {
        // `across` counts half widths, so dividing by the ribbon's width makes the stroke `width`
        // units thick in its middle, or as wide as a narrower ribbon. `from` and `to` must differ.
        return std::sin(std::numbers::pi * (along - from) / (to - from)) * width / std::max(width, Width(along));
    };
    return Between([&](double along) { return across - swell(along); },
                   [&](double along) { return across + swell(along); }, from, to);
}

}  // namespace bake
