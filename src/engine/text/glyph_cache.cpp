#include "engine/text/glyph_cache.h"

#include <utility>

#include "engine/base/parallel.h"

namespace engine {
namespace {

constexpr int kPageSide = 768;
// A page of pictures is drawn smaller by halving it, so each cell's edges stay on whole texels down to a sixteenth,
// and a transparent margin keeps its neighbours out of the filtering.
constexpr int kCellSide = 144, kCellMargin = 4, kCellsAcross = 8;
constexpr int kPicturePageSide = kCellSide * kCellsAcross;

}  // namespace

void GlyphCache::Prepare(const std::vector<Key>& glyphs) {
    std::vector<Key> missing;
    for (const Key& key : glyphs) {
        if (entries.try_emplace(key).second) missing.push_back(key);
    }
    std::vector<Face::Field> fields(missing.size());
    ParallelFor(missing.size(), [&](std::size_t i) { fields[i] = missing[i].first->DrawField(missing[i].second); });
    for (std::size_t i = 0; i < missing.size(); ++i) entries[missing[i]] = Pack(fields[i]);
}

const TexturePtr& GlyphCache::Page() {
    if (!page) {
        page = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide, {255, 255, 255, 0}));
        next = {0, 0};
        rowHeight = 0;
    }
    return page;
}

GlyphCache::Entry GlyphCache::Pack(const Face::Field& field) {
    if (field.color) return PackPicture(field);
    const Vector2Int size(field.pixels.width, field.pixels.height);
    if (size.x == 0 || size.x > kPageSide || size.y > kPageSide) return {};
    if (next.x + size.x > kPageSide) next = {0, next.y + std::exchange(rowHeight, 0)};
    if (page && next.y + size.y > kPageSide) page.reset();
    Page();
    page->Patch(next.x, next.y, field.pixels);
    const Rect uv = Rect::FromCorners(Vector2(next) / page->Size(), Vector2(next + size) / page->Size());
    next.x += size.x + 1;
    rowHeight = std::max(rowHeight, size.y + 1);
    return {page, field.bounds, uv};
}

// A picture larger than a cell is made smaller to fit it, and keeps its place from the pen.
GlyphCache::Entry GlyphCache::PackPicture(const Face::Field& field) {
    if (field.pixels.width == 0 || field.pixels.height == 0) return {};
    constexpr int kRoom = kCellSide - 2 * kCellMargin;
    const float scale = std::min(
        1.0F, static_cast<float>(kRoom) / static_cast<float>(std::max(field.pixels.width, field.pixels.height)));
    const Bitmap& pixels = scale < 1 ? Shrink(field.pixels, std::max(1, static_cast<int>(field.pixels.width * scale)),
                                              std::max(1, static_cast<int>(field.pixels.height * scale)))
                                     : field.pixels;
    if (!picturePage || picturesOnPage == kCellsAcross * kCellsAcross) {
        picturePage = std::make_shared<Texture>(Bitmap(kPicturePageSide, kPicturePageSide, {0, 0, 0, 0}));
        picturesOnPage = 0;
    }
    const Vector2Int cell(picturesOnPage % kCellsAcross * kCellSide, picturesOnPage / kCellsAcross * kCellSide);
    ++picturesOnPage;
    const Vector2Int corner = cell + kCellMargin;
    picturePage->Patch(corner.x, corner.y, pixels);
    const Vector2 size(pixels.width, pixels.height);
    const Rect uv =
        Rect::FromCorners(Vector2(corner) / picturePage->Size(), (Vector2(corner) + size) / picturePage->Size());
    return {picturePage, field.bounds, uv, true};
}

}  // namespace engine
