/*
 * Measures and reshapes contours made of cubic curves. Length, Bounds, Clockwise and Stations all
 * work on the polyline that Flatten makes, so they agree with one another and share its small
 * error. PathData and Symmetric work on the curve points themselves and lose no curves.
 */
#include "bake/art/path.h"

#include <fmt/core.h>

#include <cmath>

namespace bake {
namespace {

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// No two neighbours of the result are equal.
std::vector<Point> Flatten(const Contour& contour) {
    constexpr int kSteps = 24;
    const auto& p = contour.points;
    std::vector<Point> line{p.front()};
    const auto add = [&](Point next) {
        // Dropping repeated points matters to Stations, which divides by the distance between
        // neighbours.
        if (Distance(next, line.back()) > 1e-6) line.push_back(next);
    };
    for (std::size_t i = 0; i + 3 < p.size(); i += 3) {
        for (int step = 1; step <= kSteps; ++step) {
            const double t = double(step) / kSteps;
            const double u = 1 - t;
            // The cubic Bézier formula; t = 0 is skipped because the start is already the last
            // point of the line.
            add(p[i] * (u * u * u) + p[i + 1] * (3 * u * u * t) + p[i + 2] * (3 * u * t * t) + p[i + 3] * (t * t * t));
        }
    }
    if (contour.closed) add(p.front());
    return line;
}

}  // namespace

std::string PathData(const Path& path) {
    std::string data;
    for (const auto& [points, closed] : path) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // One 'C' serves for all curves, as SVG lets further triples of points follow it
            // without a new letter.
            data += fmt::format("{}{:.2f} {:.2f}", i == 0 ? 'M' : i == 1 ? 'C' : ' ', points[i].x, points[i].y);
        }
        if (closed) data += 'Z';
    }
    return data;
}

Path Symmetric(const Path& half, double axis, bool closed) {
    Path whole = half;
    for (Contour& contour : whole) {
        auto& points = contour.points;
        // The half must end at its point nearer the axis, where the mirror image takes over.
        // Reversed cubics stay valid, since the order of end, control, control, start is the same
        // both ways.
        if (std::abs(points.front().x - axis) < std::abs(points.back().x - axis)) std::ranges::reverse(points);
        std::vector<Point> mirrored(points.rbegin(), points.rend());
        for (Point& point : mirrored) point.x = 2 * axis - point.x;
        // Bridges the gap if the half stops short of the axis: with the axis at 0, an end at (-1,
        // 5) is joined to (1, 5). This already adds the first mirrored point, so the insertion
        // starts at the second.
        contour.LineTo(mirrored.front());
        points.insert(points.end(), mirrored.begin() + 1, mirrored.end());
        contour.closed = closed;
    }
    return whole;
}

Box Bounds(const Path& path) {
    Box bounds;
    for (const Contour& contour : path) {
        // Uses points on the curve, as controls may lie well outside it.
        for (const Point point : Flatten(contour)) bounds = bounds.With(Box::Around(point, 1, 1));
    }
    return bounds;
}

double Length(const Contour& contour) {
    const auto line = Flatten(contour);
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
    return length;
}

bool Clockwise(const Contour& contour) {
    const auto line = Flatten(contour);
    double area = 0;
    Point last = line.back();
    for (const Point point : line) {
        // The shoelace sum, twice the signed area. With y pointing down, the square (0,0), (1,0),
        // (1,1), (0,1) gives +2 and counts as clockwise. Starting from the last point closes an
        // open contour as well.
        area += last.x * point.y - point.x * last.y;
        last = point;
    }
    return area > 0;
}

std::vector<Station> Stations(const Contour& contour, int steps) {
    const auto line = Flatten(contour);
    // A contour without length has no direction, so all stations share its point and a normal that
    // points down.
    if (line.size() < 2) return std::vector<Station>(steps + 1, {line.front(), {0, 1}});
    const double stride = Length(contour) / steps;
    std::vector<Station> stations;
    std::size_t i = 0;
    // The length of the line up to point `i`. Neither is reset between steps, as the stations only
    // move forwards.
    double passed = 0;
    for (int step = 0; step <= steps; ++step) {
        // Stops at the last segment at the latest, so that rounding in the final step cannot run
        // past the end of the line.
        while (i + 2 < line.size() && passed + Distance(line[i], line[i + 1]) < step * stride) {
            passed += Distance(line[i], line[i + 1]);
            ++i;
        }
        const Point along = (line[i + 1] - line[i]) * (1 / Distance(line[i], line[i + 1]));
        stations.push_back({line[i] + along * (step * stride - passed), {-along.y, along.x}});
    }
    return stations;
}

}  // namespace bake
