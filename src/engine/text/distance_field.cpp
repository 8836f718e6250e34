#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kNowhere = std::numeric_limits<float>::infinity();

// The stretch of edge that crosses one texel, taken as straight and reaching half a texel each way from the point of
// it nearest to the texel's centre. A point's distance from its line, and along it from that point, are each a sum
// of products. Positions are in texels, from the centre of the field's top left texel.
struct EdgePiece {
    float normalX, normalY, outward;  // the normal points into the glyph
    float sideways, reach;            // a piece whose neighbours show no slope is just its point

    EdgePiece(float x, float y, float normalX, float normalY, float reach)
        : normalX(normalX),
          normalY(normalY),
          outward(-(x * normalX + y * normalY)),
          sideways(-(x * normalY - y * normalX)),
          reach(reach) {}

    float SquaredDistance(float x, float y) const {
        const float out = x * normalX + y * normalY + outward;
        const float aside = std::max(0.0F, std::abs(x * normalY - y * normalX + sideways) - reach);
        return out * out + aside * aside;
    }
};

// How far a texel's centre lies outside the straight edge that leaves it this much coverage; negative inside. A line
// of that normal crosses two opposite sides of the texel for most coverages, and cuts a corner off it for the least and
// the most.
float OutsideEdge(float normalX, float normalY, float coverage) {
    float across = std::abs(normalX), along = std::abs(normalY);
    if (across < along) std::swap(across, along);
    const float corner = 0.5F * along / across;
    if (coverage < corner) return 0.5F * (across + along) - std::sqrt(2 * across * along * coverage);
    if (coverage > 1 - corner) return std::sqrt(2 * across * along * (1 - coverage)) - 0.5F * (across + along);
    return (0.5F - coverage) * across;
}

class Field {
public:
    Field(const std::uint8_t* bitmap, int bitmapWidth, int bitmapHeight, int pitch, int spread)
        : width(bitmapWidth + 2 * spread),
          height(bitmapHeight + 2 * spread),
          spread(spread),
          coverage(static_cast<std::size_t>(width) * height),
          pieceAt(coverage.size(), -1) {
        for (int y = 0; y < bitmapHeight; ++y) {
            const std::uint8_t* row = bitmap + static_cast<std::ptrdiff_t>(y) * pitch;
            float* into = &coverage[Index(spread, y + spread)];
            for (int x = 0; x < bitmapWidth; ++x) into[x] = static_cast<float>(row[x]) / 255;
        }
    }

    std::vector<std::uint8_t> Distances() {
        FindEdges();
        std::vector<std::uint8_t> values(coverage.size(), 0);
        if (pieces.empty()) return values;
        FindNearestRows();
        nearestPiece.assign(coverage.size(), -1);
        squaredDistance.assign(coverage.size(), kNowhere);
        std::vector<float> costs(static_cast<std::size_t>(width));
        std::vector<int> parabolas(static_cast<std::size_t>(width));
        std::vector<float> starts(static_cast<std::size_t>(width) + 1);
        const float valuePerTexel = 128.0F / static_cast<float>(spread);
        // A piece lies within half a diagonal of its texel's centre, so a texel this far from the nearest centre is
        // beyond the field's reach from every piece.
        const float farthest = static_cast<float>(spread) + 1;
        for (int y = 0; y < height; ++y) {
            // The lower envelope of the parabolas (x - column)^2 + rows^2 of the columns that hold a piece of edge:
            // for each texel of the row, the column whose nearest piece lies nearest.
            int last = -1;
            for (int column = 0; column < width; ++column) {
                const int row = nearestRow[Index(column, y)];
                if (row < 0) continue;
                const auto rise = static_cast<float>(row - y);
                costs[column] = rise * rise;
                float start = -kNowhere;
                while (last >= 0) {
                    const int before = parabolas[last];
                    start = ((costs[column] + static_cast<float>(column * column)) -
                             (costs[before] + static_cast<float>(before * before))) /
                            static_cast<float>(2 * (column - before));
                    if (start > starts[last]) break;
                    --last;
                }
                if (last < 0) start = -kNowhere;
                parabolas[++last] = column;
                starts[last] = start;
            }
            starts[last + 1] = kNowhere;
            for (int x = 0, at = 0; x < width; ++x) {
                while (starts[at + 1] < static_cast<float>(x)) ++at;
                const int column = parabolas[at];
                const int row = nearestRow[Index(column, y)];
                const float dx = static_cast<float>(x - column);
                if (dx * dx + costs[column] < farthest * farthest) Consider(x, y, pieceAt[Index(column, row)]);
            }
        }
        Spread();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = Index(x, y);
                const float distance = nearestPiece[at] < 0 ? farthest : std::sqrt(squaredDistance[at]);
                const float value = 128 + (coverage[at] > 0.5F ? distance : -distance) * valuePerTexel;
                values[at] = static_cast<std::uint8_t>(std::clamp(value, 0.0F, 255.0F) + 0.5F);
            }
        }
        return values;
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    float At(int x, int y) const { return coverage[Index(x, y)]; }

    // Each texel that the edge crosses, and each covered one beside an empty one, whose side the edge runs along.
    // The field's margin keeps every neighbour of the bitmap's texels inside it.
    void FindEdges() {
        for (int y = spread; y < height - spread; ++y) {
            for (int x = spread; x < width - spread; ++x) {
                const float here = At(x, y);
                if (here == 0) continue;
                if (here == 1 && At(x - 1, y) != 0 && At(x + 1, y) != 0 && At(x, y - 1) != 0 && At(x, y + 1) != 0)
                    continue;
                const float slopeX = At(x + 1, y - 1) + 2 * At(x + 1, y) + At(x + 1, y + 1) - At(x - 1, y - 1) -
                                     2 * At(x - 1, y) - At(x - 1, y + 1);
                const float slopeY = At(x - 1, y + 1) + 2 * At(x, y + 1) + At(x + 1, y + 1) - At(x - 1, y - 1) -
                                     2 * At(x, y - 1) - At(x + 1, y - 1);
                const float length = std::hypot(slopeX, slopeY);
                auto centreX = static_cast<float>(x), centreY = static_cast<float>(y);
                if (length == 0) {
                    pieceAt[Index(x, y)] = static_cast<int>(pieces.size());
                    pieces.emplace_back(centreX, centreY, 1.0F, 0.0F, 0.0F);
                    continue;
                }
                const float normalX = slopeX / length, normalY = slopeY / length;
                const float outside = OutsideEdge(normalX, normalY, here);
                pieceAt[Index(x, y)] = static_cast<int>(pieces.size());
                pieces.emplace_back(centreX + normalX * outside, centreY + normalY * outside, normalX, normalY, 0.5F);
            }
        }
    }

    // For each texel, the row of the nearest texel of its column that holds a piece of edge; -1 for none. Row by row,
    // as the field lies in memory.
    void FindNearestRows() {
        nearestRow.assign(coverage.size(), -1);
        std::vector<int> last(static_cast<std::size_t>(width), -1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = Index(x, y);
                if (pieceAt[at] >= 0) last[x] = y;
                nearestRow[at] = last[x];
            }
        }
        std::ranges::fill(last, -1);
        for (int y = height - 1; y >= 0; --y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = Index(x, y);
                if (pieceAt[at] >= 0) last[x] = y;
                const int above = nearestRow[at], below = last[x];
                if (below >= 0 && (above < 0 || below - y < y - above)) nearestRow[at] = below;
            }
        }
    }

    void Consider(int x, int y, int piece) {
        if (piece < 0) return;
        const std::size_t at = Index(x, y);
        const float distance =
            pieces[static_cast<std::size_t>(piece)].SquaredDistance(static_cast<float>(x), static_cast<float>(y));
        if (distance < squaredDistance[at]) {
            squaredDistance[at] = distance;
            nearestPiece[at] = piece;
        }
    }

    // The texel whose centre is nearest holds a piece of edge, but another piece may pass nearer, as the pieces lie
    // off their texels' centres. A sweep down offers each texel the pieces nearest to the texels left of it and above
    // it, and a sweep up those of the texels right of it and below it.
    void Spread() {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = Index(x, y);
                if (nearestPiece[at] < 0) continue;
                int offered = nearestPiece[at];
                if (x > 0) Offer(x, y, nearestPiece[at - 1], offered);
                if (y == 0) continue;
                Offer(x, y, nearestPiece[at - width], offered);
            }
        }
        for (int y = height - 1; y >= 0; --y) {
            for (int x = width - 1; x >= 0; --x) {
                const std::size_t at = Index(x, y);
                if (nearestPiece[at] < 0) continue;
                int offered = nearestPiece[at];
                if (x + 1 < width) Offer(x, y, nearestPiece[at + 1], offered);
                if (y + 1 == height) continue;
                Offer(x, y, nearestPiece[at + width], offered);
            }
        }
    }

    // Neighbours often share a piece, which is then weighed once.
    void Offer(int x, int y, int piece, int& offered) {
        if (piece < 0 || piece == offered) return;
        offered = piece;
        Consider(x, y, piece);
    }

    int width, height, spread;
    std::vector<float> coverage;
    std::vector<int> pieceAt;  // into pieces, or -1
    std::vector<EdgePiece> pieces;
    std::vector<int> nearestRow;
    std::vector<int> nearestPiece;  // of each texel, or -1 when it lies farther than the field reaches
    std::vector<float> squaredDistance;
};

}  // namespace

std::vector<std::uint8_t> DistanceField(const std::uint8_t* coverage, int width, int height, int pitch, int spread) {
    return Field(coverage, width, height, pitch, spread).Distances();
}

}  // namespace engine
