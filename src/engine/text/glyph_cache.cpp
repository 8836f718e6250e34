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
constexpr int kCellsOnPage = kCellsAcross * kCellsAcross;

// A picture larger than a cell is made smaller to fit it, and keeps its place from the pen.
void FitInCell(Face::Field& field) {
    constexpr int kRoom = kCellSide - 2 * kCellMargin;
    const int longest = std::max(field.pixels.width, field.pixels.height);
    if (longest <= kRoom) return;
    const auto scaled = [longest](int side) { return std::max(1, side * kRoom / longest); };
    field.pixels = Shrink(field.pixels, scaled(field.pixels.width), scaled(field.pixels.height));
}

// What lies beyond the page's edge is left out.
template <typename Pixels>
void CopyInto(Pixels& page, Vector2Int corner, const Pixels& area) {
    const int width = std::min(area.width, page.width - corner.x),
              height = std::min(area.height, page.height - corner.y);
    for (int y = 0; y < height; ++y) {
        const auto row = area.pixels.begin() + static_cast<std::ptrdiff_t>(y) * area.width;
        std::copy(row, row + width,
                  page.pixels.begin() + (static_cast<std::ptrdiff_t>(corner.y + y) * page.width + corner.x));
    }
}

std::size_t BytesOf(const Texture& page) {
    return static_cast<std::size_t>(page.Width()) * page.Height() * (page.IsAlphaOnly() ? 1 : 4);
}

}  // namespace

void GlyphCache::Prepare(const std::vector<Key>& glyphs) {
    ++uses;
    std::vector<Key> missing;
    const Texture* marked = nullptr;  // most glyphs of a text lie on the page of the one before
    for (const Key& key : glyphs) {
        const auto [entry, isNew] = entries.try_emplace(key);
        if (isNew) {
            missing.push_back(key);
        } else if (entry->second.page && entry->second.page.get() != marked) {
            marked = entry->second.page.get();
            pages.at(marked).lastUsed = uses;
        }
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
            entries[missing[i]] = Pack(missing[i], fields[i]);
        }
    }
    PackPictures(missing, fields, pictures);
    KeepWithinCeiling();
}

// Each picture takes the next cell. Each new page is made and filled on a thread of its own, before it becomes a
// texture, as many emoji at once would otherwise hold up a frame: most of that time is the system's handing out the
// pages' memory.
void GlyphCache::PackPictures(const std::vector<Key>& keys, const std::vector<Face::Field>& fields,
                              const std::vector<std::size_t>& pictures) {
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

    std::vector<Bitmap> made(static_cast<std::size_t>(newPages));
    ParallelFor(made.size(), [&](std::size_t page) {
        made[page] = Bitmap(kPicturePageSide, kPicturePageSide);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (places[i].newPage == static_cast<int>(page)) {
                CopyInto(made[page], places[i].corner, fields[pictures[i]].pixels);
            }
        }
    });
    std::vector<PageInfo*> infos;
    infos.reserve(made.size());
    for (Bitmap& page : made) infos.push_back(&Add(std::make_shared<Texture>(std::move(page))));

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Place& place = places[i];
        const Face::Field& field = fields[pictures[i]];
        if (place.newPage < 0) picturePage->Patch(place.corner.x, place.corner.y, field.pixels);
        PageInfo& info = place.newPage < 0 ? pages.at(picturePage.get()) : *infos[place.newPage];
        info.glyphs.emplace_back(keys[pictures[i]], place.corner);
        info.lastUsed = uses;
        const Vector2 corner(place.corner), size(field.pixels.width, field.pixels.height), side = info.texture->Size();
        entries[keys[pictures[i]]] = {info.texture, field.bounds,
                                      Rect::FromCorners(corner / side, (corner + size) / side), true};
    }
    if (infos.empty()) return;
    // Each page but the last new one is full.
    if (picturePage) Close(pages.at(picturePage.get()));
    for (std::size_t i = 0; i + 1 < infos.size(); ++i) Close(*infos[i]);
    picturePage = infos.back()->texture;
}

const TexturePtr& GlyphCache::Page() {
    if (!page) {
        page = Add(std::make_shared<Texture>(AlphaBitmap(kPageSide, kPageSide))).texture;
        next = {0, 0};
        rowHeight = 0;
    }
    return page;
}

GlyphCache::Entry GlyphCache::Pack(const Key& key, const Face::Field& field) {
    const Vector2Int size(field.pixels.width, field.pixels.height);
    if (size.x == 0 || size.x > kPageSide || size.y > kPageSide) return {};
    if (next.x + size.x > kPageSide) next = {0, next.y + std::exchange(rowHeight, 0)};
    if (page && next.y + size.y > kPageSide) {
        Close(pages.at(page.get()));
        page.reset();
    }
    Page();
    page->Patch(next.x, next.y, AlphaBitmap(field.pixels));
    PageInfo& info = pages.at(page.get());
    info.glyphs.emplace_back(key, next);
    info.lastUsed = uses;
    const Rect uv = Rect::FromCorners(Vector2(next) / page->Size(), Vector2(next + size) / page->Size());
    next.x += size.x + 1;
    rowHeight = std::max(rowHeight, size.y + 1);
    return {page, field.bounds, uv};
}

GlyphCache::PageInfo& GlyphCache::Add(TexturePtr texture) {
    PageInfo& info = pages[texture.get()];
    info.bytes = BytesOf(*texture);
    info.lastUsed = uses;
    info.texture = std::move(texture);
    bytes += info.bytes;
    return info;
}

// Its glyphs are drawn again just as they were packed. A lost context needs nothing more: the device's new copy is
// drawn from this, and the glyphs keep their places.
void GlyphCache::Close(PageInfo& info) {
    if (info.texture->IsAlphaOnly()) {
        info.texture->SetRedraw(std::function<AlphaBitmap()>([glyphs = info.glyphs] {
            AlphaBitmap pixels(kPageSide, kPageSide);
            for (const auto& [key, corner] : glyphs) {
                CopyInto(pixels, corner, AlphaBitmap(key.first->DrawField(key.second).pixels));
            }
            return pixels;
        }));
        return;
    }
    info.texture->SetRedraw(std::function<Bitmap()>([glyphs = info.glyphs] {
        Bitmap pixels(kPicturePageSide, kPicturePageSide);
        for (const auto& [key, corner] : glyphs) {
            Face::Field field = key.first->DrawField(key.second);
            FitInCell(field);
            CopyInto(pixels, corner, field.pixels);
        }
        return pixels;
    }));
}

// Glyphs that were asked for in this call stay, and so do the pages that new glyphs go to and those that anything
// outside holds: a text's mesh, a frame's draw list or the window's kept picture. The page and its glyphs' entries are
// all that the cache holds of it.
void GlyphCache::KeepWithinCeiling() {
    while (bytes > ceiling) {
        const PageInfo* oldest = nullptr;
        for (const auto& [texture, info] : pages) {
            if (info.lastUsed == uses || info.texture == page || info.texture == picturePage) continue;
            if (info.texture.use_count() > static_cast<long>(info.glyphs.size()) + 1) continue;
            if (!oldest || info.lastUsed < oldest->lastUsed) oldest = &info;
        }
        if (!oldest) return;
        for (const auto& [key, corner] : oldest->glyphs) entries.erase(key);
        bytes -= oldest->bytes;
        pages.erase(oldest->texture.get());
    }
}

}  // namespace engine
