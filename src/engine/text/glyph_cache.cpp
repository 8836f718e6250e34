#include "engine/text/glyph_cache.h"

#include <utility>

#include "engine/base/parallel.h"

namespace engine {
namespace {
constexpr int kPageSide = 768;
}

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
