#pragma once

#include <functional>
#include <vector>

#include "bake/art/path.h"

namespace bake {

// A band of varying width along a spine. Places on it are given by `along`, from 0 at the root to 1 at the tip, and
// `across`, from -1 at one edge to 1 at the other.
class Ribbon {
public:
    using Across = std::function<double(double along)>;

    // `widths` are two or more, evenly spaced from root to tip.
    Ribbon(const Contour& spine, std::vector<double> widths);

    double Length() const { return length; }
    double Width(double along) const;

    // Beyond either end the ribbon goes straight on.
    Point At(double along, double across) const;

    // The whole band. An end that is not a point is rounded.
    Contour Outline() const;
    Contour Between(const Across& one, const Across& other, double from = 0, double to = 1) const;

    // A stroke that follows the ribbon and is pointed at both ends.
    Contour Sliver(double from, double to, double across, double width) const;

private:
    Contour Edge(const Across& across, double from, double to) const;

    std::vector<double> widths;
    double length;
    std::vector<Station> stations;
};

}  // namespace bake
