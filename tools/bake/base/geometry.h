/*
 * Plain value types for points and axis-aligned boxes, whose operations return new values. A box
 * with a width or height of zero or less counts as empty, and the operations that combine boxes
 * build on that.
 */
#pragma once

#include <algorithm>

namespace bake {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

// A rectangle as SVG has it: y grows downwards.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box Around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    double LongerSide() const { return std::max(width, height); }
    Point Centre() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    Box Grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    // Boxes that do not overlap give a negative size, which Empty reports: 0 to 10 within 20 to 30
    // has left 20 and width 10 - 20 = -10.
    Box Within(const Box& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
    }

    Box With(const Box& other) const {
        // An empty box adds nothing; otherwise a default one would stretch the union to the
        // origin. This lets Picture::InkBounds start from a default box.
        if (Empty() || other.Empty()) return Empty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
    }

    // Compares the doubles exactly, without a tolerance.
    bool operator==(const Box&) const = default;
};

}  // namespace bake
