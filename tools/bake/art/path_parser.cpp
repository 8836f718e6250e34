/*
 * Reads SVG path data into contours that hold nothing but cubic curves; lines, quadratics and arcs
 * are converted on the way. PathReader consumes the text from the front: Read picks the command
 * and its origin, and Follow reads the arguments, adds the curves and moves the pen. The pen, the
 * last control point and the previous command carry over, because relative and smooth commands
 * depend on them. Malformed or empty data throws.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

#include "bake/art/path.h"
#include "bake/base/error.h"

namespace bake {
namespace {

// Works on the unit circle that the ellipse is a turned and stretched image of.
void ArcTo(Contour& contour, Point radius, double degrees, bool large, bool sweep, Point end) {
    using Complex = std::complex<double>;
    constexpr double kPi = std::numbers::pi;
    const Point start = contour.points.back();
    const Complex turn = std::polar(1.0, degrees * kPi / 180);
    // Undoes the ellipse's rotation, so that its axes line up with x and y.
    const Complex chord = Complex(end.x - start.x, end.y - start.y) / turn;
    // A zero radius or chord would lead to a division by zero below.
    if (radius.x == 0 || radius.y == 0 || std::abs(chord) == 0) return contour.LineTo(end);

    Complex half(chord.real() / radius.x / 2, chord.imag() / radius.y / 2);
    // Radii too small to span the chord are scaled up together: a radius of 2 across a chord of 10
    // gives a half of 2.5, and so a radius of 5.
    const double growth = std::max(1.0, std::abs(half));
    half /= growth;
    // The centre's distance from the chord's middle, in half chords. A radius of 5 and a chord of
    // 6 give a half of 0.6 and a rise of 1.33, so the centre is at (0.6, 0.8) or (0.6, -0.8); the
    // flags choose the side. The maximum guards the root against rounding.
    const double rise = std::sqrt(std::max(0.0, 1 / std::norm(half) - 1)) * (large == sweep ? -1 : 1);
    const Complex centre = half * Complex(1, rise);
    const double least = 2 * std::asin(std::min(1.0, std::abs(half)));
    const double angle = (large ? 2 * kPi - least : least) * (sweep ? 1 : -1);

    // Takes a spoke from the circle's centre back to the drawing: scale, stretch, rotate, then
    // move to the start.
    const auto place = [&](Complex spoke) {
        const Complex unit = (centre + spoke) * growth;
        const Complex offset = Complex(unit.real() * radius.x, unit.imag() * radius.y) * turn;
        return start + Point{offset.real(), offset.imag()};
    };
    constexpr int kCurves = 4;
    // The usual handle length for an arc of a circle, 4/3 tan(a/4), where `a` is the quarter of
    // the angle that one curve covers. As a complex factor it steps off the spoke along the
    // tangent.
    const Complex handle(1, 4 * std::tan(angle / kCurves / 4) / 3);
    // The centre is relative to the start, so its negative is the spoke to the start.
    Complex from = -centre;
    for (int i = 0; i < kCurves; ++i) {
        const Complex to = from * std::polar(1.0, angle / kCurves);
        contour.points.insert(contour.points.end(), {place(from * handle), place(to * std::conj(handle)), place(to)});
        from = to;
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view data) : rest(data) {}

    Path Read() {
        char command = 0;
        while (SkipSpace()) {
            if (std::isalpha(static_cast<unsigned char>(rest.front()))) {
                command = rest.front();
                rest.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines: "M0 0 5 5" draws a line to (5, 5). Other
                // commands simply repeat.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                Fail();
            }
            // Set once per command, so all points of a relative curve count from where the pen
            // stood before it.
            origin = std::islower(command) ? pen : Point{};
            Follow(static_cast<char>(std::toupper(command)));
        }
        if (path.empty()) throw Error("a path is empty");
        return path;
    }

private:
    [[noreturn]] void Fail() const { throw Error("malformed path data at '{}'", rest.substr(0, 24)); }

    bool SkipSpace() {
        // The plus sign is skipped with the separators because std::from_chars does not accept
        // one.
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" ,\t\r\n+")));
        return !rest.empty();
    }

    double ReadNumber() {
        SkipSpace();
        double value = 0;
        // Stops where the number can go no further, so "10-5" reads as 10 and -5, and "1.5.5" as
        // 1.5 and .5.
        const auto [end, failure] = std::from_chars(rest.begin(), rest.end(), value);
        // std::from_chars also accepts "inf" and "nan", which the second test turns away.
        if (failure != std::errc() || !std::isfinite(value)) Fail();
        rest.remove_prefix(end - rest.begin());
        return value;
    }

    // Takes a single character, since flags may be written without gaps: "0110" is the flags 0 and
    // 1, then the number 10.
    bool ReadFlag() {
        if (!SkipSpace() || (rest.front() != '0' && rest.front() != '1')) Fail();
        return std::exchange(rest, rest.substr(1)).front() == '1';
    }

    // Braces guarantee that x is read before y; function arguments would not.
    Point ReadPoint() { return origin + Point{ReadNumber(), ReadNumber()}; }

    Point Reflected(std::string_view after) const {
        // With the pen at (10, 0) and the last control at (8, 3), the mirrored control is (12,
        // -3). After a command of another kind the control is out of date, and the pen itself
        // serves.
        return after.find(previous) != after.npos ? pen * 2 - control : pen;
    }

    void Follow(char command) {
        if (path.empty() && command != 'M') Fail();
        // After a 'Z', a command other than a move starts a new contour at the pen, which is then
        // back at the closed contour's start.
        if (command == 'M' || path.back().closed) path.push_back({{command == 'M' ? ReadPoint() : pen}});
        Contour& contour = path.back();
        auto& points = contour.points;
        switch (command) {
            case 'M': break;
            case 'Z': contour.closed = true; break;
            case 'L': contour.LineTo(ReadPoint()); break;
            case 'H': contour.LineTo({origin.x + ReadNumber(), pen.y}); break;
            case 'V': contour.LineTo({pen.x, origin.y + ReadNumber()}); break;
            case 'C':
            case 'S': {
                const Point first = command == 'C' ? ReadPoint() : Reflected("CS");
                // The second control is kept, as a following 'S' mirrors it.
                control = ReadPoint();
                points.insert(points.end(), {first, control, ReadPoint()});
                break;
            }
            case 'Q':
            case 'T': {
                control = command == 'Q' ? ReadPoint() : Reflected("QT");
                const Point end = ReadPoint();
                // Raises the quadratic to an equal cubic: from (0, 0) by way of (3, 3) to (6, 0),
                // the controls become (2, 2) and (4, 2).
                points.insert(points.end(), {(pen + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end});
                break;
            }
            case 'A': {
                const Point radius{std::abs(ReadNumber()), std::abs(ReadNumber())};
                const double degrees = ReadNumber();
                const bool large = ReadFlag();
                const bool sweep = ReadFlag();
                ArcTo(contour, radius, degrees, large, sweep, ReadPoint());
                break;
            }
            default: Fail();
        }
        pen = contour.closed ? points.front() : points.back();
        // Stored in upper case, which is what Reflected searches for.
        previous = command;
    }

    std::string_view rest;
    Path path;
    Point pen;
    Point origin;
    Point control;
    char previous = 0;
};

}  // namespace

Path ParsePath(std::string_view data) {
    return PathReader(data).Read();
}

}  // namespace bake
