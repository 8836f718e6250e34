#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/base/geometry.h"

namespace bake {

// One run of cubic curves: a starting point, then two controls and an end for each curve.
struct Contour {
    std::vector<Point> points;
    bool closed = false;

    void LineTo(Point end) { points.insert(points.end(), {points.back(), end, end}); }
};

using Path = std::vector<Contour>;

// A place on a contour. `normal` is a unit vector that points down where the contour runs to the right.
struct Station {
    Point at;
    Point normal;
};

// Reads SVG path data; throws if it is malformed.
Path ParsePath(std::string_view data);
std::string PathData(const Path& path);

// Joins each contour to its mirror image about x = `axis`.
Path Symmetric(const Path& half, double axis, bool closed);

Box Bounds(const Path& path);
double Length(const Contour& contour);
bool Clockwise(const Contour& contour);

// The `steps` + 1 evenly spaced places from one end to the other.
std::vector<Station> Stations(const Contour& contour, int steps);

}  // namespace bake
