/*
 * Caches rasterised drawings in a folder, as PNG levels plus a text index named by a hash. Render
 * computes the key, has Store fill a missing entry, then builds its result from the index either
 * way, so fresh and cached renderings take the same path. The mutex guards the set of requested
 * keys while threads render; Prune reads that set without it, so it must run after the Render
 * calls have returned.
 */
#include "bake/atlas/render_cache.h"

#include <fmt/core.h>

#include <sstream>

#include "bake/atlas/picture.h"

namespace bake {
namespace {

// Raise this when the same drawing would give other files, so that old entries are not used.
constexpr int kRevision = 1;
constexpr int kSmallestLevel = 96;

}  // namespace

Rendering RenderCache::Render(const Drawing& drawing) {
    Rendering rendering{Hash(fmt::format("{} {} {} {}", kRevision, drawing.density, drawing.whole, drawing.svg))};
    {
        const std::lock_guard lock(mutex);
        used.insert(rendering.key);
    }
    const fs::path index = folder / (rendering.key + ".txt");
    if (!fs::exists(index)) Store(rendering.key, drawing);

    std::istringstream fields(ReadFile(index));
    Box& content = rendering.content;
    fields >> content.x >> content.y >> content.width >> content.height >> rendering.opaque;
    for (int width = 0, height = 0; fields >> width >> height;) {
        rendering.levels.push_back({LevelFile(rendering.key, rendering.levels.size()), width, height});
    }
    return rendering;
}

void RenderCache::Prune() const {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Two stems reduce both `key.0.png` and `key.txt` to the key.
        if (!used.contains(entry.path().stem().stem())) fs::remove(entry);
    }
}

fs::path RenderCache::LevelFile(const std::string& key, std::size_t level) const {
    return folder / fmt::format("{}.{}.png", key, level);
}

// The index is written last: once it exists, so do the levels.
void RenderCache::Store(const std::string& key, const Drawing& drawing) const {
    const fs::path index = folder / (key + ".txt");
    const Box& view = drawing.view;
    // A first pass at one pixel to the unit finds the ink, so adding the view's corner turns its
    // pixel bounds into drawing coordinates.
    Picture picture = Picture::Render(drawing.svg, view, view, 1);
    const Box ink = picture.InkBounds();
    // A blank drawing, even one to be kept whole, gets an index without levels.
    if (ink.Empty()) return WriteFile(index, "0 0 0 0 0");

    const Box rimmed = Box{view.x + ink.x, view.y + ink.y, ink.width, ink.height}.Grown(kClearRim);
    const Box content = drawing.whole ? view : rimmed.Within(view);
    if (content != view || drawing.density != 1) picture = Picture::Render(drawing.svg, view, content, drawing.density);

    auto fields =
        fmt::format("{} {} {} {} {:d}", content.x, content.y, content.width, content.height, picture.Opaque());
    for (std::size_t level = 0;; ++level) {
        WriteFile(LevelFile(key, level), picture.ToPng());
        fields += fmt::format(" {} {}", picture.Width(), picture.Height());
        // Halving stops before the longer side would fall below 96: 400, 200, 100 ends there,
        // since 100 is under 192.
        if (std::max(picture.Width(), picture.Height()) < 2 * kSmallestLevel) break;
        picture = picture.Halved();
    }
    WriteFile(index, fields);
}

}  // namespace bake
