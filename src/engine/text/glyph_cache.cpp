#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <utility>

#include "engine/base/parallel.h"

namespace engine {
namespace {

constexpr int kPageSide = 768;
// A page of pictures is drawn smaller by halving it, so each cell's edges stay on whole texels down to a sixteenth,
// and a transparent margin keeps its neighbours out of the filtering. A page holds 16, so that the pages of a line of
// new emoji are made, halved and sent to the device on several threads at once.
constexpr int kCellSide = 144, kCellMargin = 4, kCellsAcross = 4;
constexpr int kPicturePageSide = kCellSide * kCellsAcross;

// A picture larger than a cell is made smaller to fit it, and keeps its place from the pen.
void FitInCell(Face::Field& field) {
    constexpr int kRoom = kCellSide - 2 * kCellMargin;
    const int longest = std::max(field.pixels.width, field.pixels.height);
    if (longest <= kRoom) return;
    const auto scaled = [longest](int side) { return std::max(1, side * kRoom / longest); };
    field.pixels = Shrink(field.pixels, scaled(field.pixels.width), scaled(field.pixels.height));
}

void CopyInto(Bitmap& page, Vector2Int corner, const Bitmap& area) {
    for (int y = 0; y < area.height; ++y) {
        const auto row = area.pixels.begin() + static_cast<std::ptrdiff_t>(y) * area.width;
        std::copy(row, row + area.width,
                  page.pixels.begin() + (static_cast<std::ptrdiff_t>(corner.y + y) * page.width + corner.x));
    }
}

}  // namespace

void GlyphCache::Prepare(const std::vector<Key>& glyphs) {
    std::vector<Key> missing;
    for (const Key& key : glyphs) {
        if (entries.try_emplace(key).second) missing.push_back(key);
    }
    std::vector<Face::Field> fields(missing.size());
    ParallelFor(missing.size(), [&](std::size_t i) {
        fields[i] = missing[i].first->DrawField(missing[i].second);
        if (fields[i].color) FitInCell(fields[i]);
    });
    std::vector<std::size_t> pictures;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (fields[i].color && fields[i].pixels.width > 0) {
            pictures.push_back(i);
        } else if (!fields[i].color) {
            entries[missing[i]] = Pack(fields[i]);
        }
    }
    PackPictures(missing, fields, pictures);
}

// Each picture takes the next cell. Each new page is made and filled on a thread of its own, before it becomes a
// texture, as many emoji at once would otherwise hold up a frame: most of that time is the system's handing out the
// pages' memory.
void GlyphCache::PackPictures(const std::vector<Key>& keys, const std::vector<Face::Field>& fields,
                              const std::vector<std::size_t>& pictures) {
    constexpr int kCellsOnPage = kCellsAcross * kCellsAcross;
    struct Place {
        int newPage;  // -1 for the page that is already there
        Vector2Int corner;
    };
    std::vector<Place> places;
    int newPages = 0;
    for ([[maybe_unused]] const std::size_t picture : pictures) {
        if ((!picturePage && newPages == 0) || picturesOnPage == kCellsOnPage) {
            ++newPages;
            picturesOnPage = 0;
        }
        const Vector2Int cell(picturesOnPage % kCellsAcross * kCellSide, picturesOnPage / kCellsAcross * kCellSide);
        ++picturesOnPage;
        places.push_back({newPages - 1, cell + kCellMargin});
    }

    std::vector<Bitmap> pages(static_cast<std::size_t>(newPages));
    ParallelFor(pages.size(), [&](std::size_t page) {
        pages[page] = Bitmap(kPicturePageSide, kPicturePageSide);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (places[i].newPage == static_cast<int>(page)) {
                CopyInto(pages[page], places[i].corner, fields[pictures[i]].pixels);
            }
        }
    });
    std::vector<TexturePtr> made;
    made.reserve(pages.size());
    for (Bitmap& page : pages) made.push_back(std::make_shared<Texture>(std::move(page)));

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Place& place = places[i];
        const Face::Field& field = fields[pictures[i]];
        if (place.newPage < 0) picturePage->Patch(place.corner.x, place.corner.y, field.pixels);
        const TexturePtr& page = place.newPage < 0 ? picturePage : made[place.newPage];
        const Vector2 corner(place.corner), size(field.pixels.width, field.pixels.height);
        entries[keys[pictures[i]]] = {page, field.bounds,
                                      Rect::FromCorners(corner / page->Size(), (corner + size) / page->Size()), true};
    }
    if (!made.empty()) picturePage = made.back();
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

}  // namespace engine
