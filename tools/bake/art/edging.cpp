/*
 * Dresses a path with repeated bumps. Each function first divides a contour into evenly spaced
 * stations, then joins neighbours with one cubic bump each. Lace and Frill hang the bumps below
 * the path as a closed band and add marks to it, while Bumpy replaces the outline itself.
 */
#include "bake/art/edging.h"

#include <cmath>

#include "bake/base/error.h"

namespace bake {
namespace {

std::vector<Station> Spaced(const Contour& contour, double stride) {
    if (stride < 1) throw Error("an edging is too fine to draw");
    // Rounding to a whole number of steps stretches or squeezes the stride a little, so that no
    // part of a bump is left over at the end.
    return Stations(contour, std::max(2, static_cast<int>(std::lround(Length(contour) / stride))));
}

// A positive `bulge` swells to the side of the stations' normals.
void BumpTo(Contour& contour, Point end, double bulge) {
    const Point start = contour.points.back();
    const Point chord = end - start;
    // The chord turned by a quarter, in the same sense as a station's normal. Both controls lie
    // this far out, so the curve peaks at three quarters of it: a bulge of 0.55 swells by about
    // 0.41 of the chord.
    const Point out = Point{-chord.y, chord.x} * bulge;
    contour.points.insert(contour.points.end(), {start + out + chord * 0.05, end + out - chord * 0.05, end});
}

// Runs down from the first station, along the bumpy edge, and back over the stations in reverse
// with straight lines.
Contour Band(const std::vector<Station>& stations, double drop, double bulge) {
    Contour band{{stations.front().at}, true};
    band.LineTo(stations.front().at + stations.front().normal * drop);
    for (std::size_t i = 1; i < stations.size(); ++i) BumpTo(band, stations[i].at + stations[i].normal * drop, bulge);
    for (auto station = stations.rbegin(); station != stations.rend(); ++station) band.LineTo(station->at);
    return band;
}

}  // namespace

Edging Lace(const Path& path, double depth) {
    Path band;
    Path eyelets;
    for (const Contour& contour : path) {
        const auto stations = Spaced(contour, depth * 1.35);
        // On a straight path the bumps reach about the full depth: 0.45 + 0.75 x 0.55 x 1.35 =
        // 1.01 times `depth`.
        band.push_back(Band(stations, depth * 0.45, 0.55));
        for (std::size_t i = 1; i < stations.size(); ++i) {
            const auto &a = stations[i - 1], &b = stations[i];
            // The two normals add up, so on a straight path the eyelet lies 0.54 of the depth
            // below the midpoint.
            const Point centre = (a.at + b.at) * 0.5 + (a.normal + b.normal) * (depth * 0.27);
            eyelets.push_back({{centre}});
            // The line is almost without length, so the stroke's width and caps give the eyelet
            // its shape.
            eyelets.back().LineTo(centre + Point{0.1, 0});
        }
    }
    return {PathData(band), PathData(eyelets)};
}

Edging Frill(const Path& path, double depth) {
    Path band;
    Path gathers;
    for (const Contour& contour : path) {
        const auto stations = Spaced(contour, 6 + depth * 0.6);
        band.push_back(Band(stations, depth * 0.8, 0.3));
        // The first and last stations are left out, as the band's own sides run there.
        for (std::size_t i = 1; i + 1 < stations.size(); ++i) {
            const auto& [at, normal] = stations[i];
            gathers.push_back({{at + normal * (depth * 0.8)}});
            gathers.back().LineTo(at + normal * (depth * 0.25));
        }
    }
    return {PathData(band), PathData(gathers)};
}

Path Bumpy(const Path& path, double width) {
    Path bumpy;
    for (const Contour& contour : path) {
        const auto stations = Spaced(contour, width);
        // In a clockwise contour the normals point inwards, so the bulge has to be negative to
        // swell outwards.
        const double outwards = Clockwise(contour) ? -0.42 : 0.42;
        bumpy.push_back({{stations.front().at}, true});
        for (std::size_t i = 1; i < stations.size(); ++i) BumpTo(bumpy.back(), stations[i].at, outwards);
    }
    return bumpy;
}

}  // namespace bake
