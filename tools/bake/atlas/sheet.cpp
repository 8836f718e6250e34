/*
 * Lays out sprites as labelled tiles on contact sheets and writes these as PNG pages. SpriteSheets
 * groups the sprites by sheet and picks a tile size; WriteSheets splits each sheet into pages and
 * handles them in parallel. A tile's drawing is a callback that runs only when Output finds its
 * page out of date, so the sprites it refers to must stay alive and unmoved until WriteSheets
 * returns.
 */
#include "bake/atlas/sheet.h"

#include <fmt/core.h>

#include <cmath>
#include <span>

#include "bake/atlas/picture.h"
#include "bake/base/parallel.h"

namespace bake {
namespace {

constexpr int kPageSide = 1600;
constexpr int kGap = 6;
constexpr int kLabelHeight = 20;

struct Page {
    std::string file;
    const Sheet* sheet;
    std::span<const Tile> tiles;
};

std::size_t Columns(const Sheet& sheet) {
    // Gives at least one column, even for tiles wider than a page; tiles 220 wide get 1600 / 226 =
    // 7.
    return std::max(1, kPageSide / (sheet.tileWidth + kGap));
}

Picture DrawPage(const Page& page) {
    const Sheet& sheet = *page.sheet;
    const int count = static_cast<int>(page.tiles.size());
    // A short page shrinks to its tiles. WriteSheets makes no page without tiles, so the division
    // below never meets zero.
    const int columns = static_cast<int>(std::min(Columns(sheet), page.tiles.size()));
    const int across = sheet.tileWidth + kGap;
    const int down = sheet.tileHeight + kLabelHeight;
    Picture picture(columns * across, (count + columns - 1) / columns * down);
    const Pen owner = picture.NewPen();
    cairo_t* pen = owner.get();
    cairo_set_source_rgb(pen, 1, 0.98, 0.96);
    cairo_paint(pen);
    cairo_select_font_face(pen, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 14);
    for (int i = 0; i < count; ++i) {
        const int left = i % columns * across + kGap / 2;
        const int top = i / columns * down;
        cairo_save(pen);
        cairo_translate(pen, left, top);
        cairo_set_source_rgb(pen, 0.25, 0.15, 0.25);
        // The label lies below the tile, so it must be drawn before the clip is set.
        cairo_move_to(pen, 2, sheet.tileHeight + 14);
        cairo_show_text(pen, page.tiles[i].label.c_str());
        cairo_rectangle(pen, 0, 0, sheet.tileWidth, sheet.tileHeight);
        cairo_clip(pen);
        cairo_set_source_rgb(pen, 0.87, 0.89, 0.95);
        cairo_paint(pen);
        page.tiles[i].draw(pen);
        cairo_restore(pen);
    }
    return picture;
}

Tile SpriteTile(const Sprite& sprite, int width, int height) {
    return {sprite.name, sprite.rendering.key, [&sprite, width, height](cairo_t* pen) {
                const Box& frame = sprite.rectangle;
                const Box& content = sprite.rendering.content;
                // Fits the whole frame into the tile but enlarges at most twice: a 440 by 100
                // frame in a 220 by 220 tile gets 0.5.
                const double scale = std::min({width / frame.width, height / frame.height, 2.0});
                const Box shown = Box::Around({width / 2.0, height / 2.0}, frame.width * scale, frame.height * scale);
                cairo_set_source_rgb(pen, 0.78, 0.81, 0.9);
                cairo_rectangle(pen, shown.x, shown.y, shown.width, shown.height);
                cairo_fill(pen);
                if (sprite.rendering.levels.empty()) return;
                // The content box can differ from the frame, so its offset from the frame's corner
                // is scaled along with its size.
                Picture::Load(LevelFor(sprite.rendering, scale))
                    .DrawInto(pen, {shown.x + (content.x - frame.x) * scale, shown.y + (content.y - frame.y) * scale,
                                    content.width * scale, content.height * scale});
            }};
}

}  // namespace

std::vector<std::string> WriteSheets(const std::vector<Sheet>& sheets, Output& output) {
    std::vector<Page> pages;
    std::vector<std::string> files;
    for (const Sheet& sheet : sheets) {
        const std::size_t perPage = Columns(sheet) * std::max(1, kPageSide / (sheet.tileHeight + kLabelHeight));
        for (std::size_t first = 0; first < sheet.tiles.size(); first += perPage) {
            // The first page has no number. With 42 tiles to a page, the one that starts at tile
            // 42 gets 42 / 42 + 1 = 2.
            files.push_back(sheet.name + (first == 0 ? "" : fmt::format("-{}", first / perPage + 1)) + ".png");
            const std::size_t count = std::min(perPage, sheet.tiles.size() - first);
            pages.push_back({files.back(), &sheet, std::span(sheet.tiles).subspan(first, count)});
        }
    }
    ParallelFor(pages.size(), [&](std::size_t i) {
        // The key joins the tile size with the label and key of each tile on the page, so a change
        // in one of them redraws that page.
        std::string key = fmt::format("{} {}", pages[i].sheet->tileWidth, pages[i].sheet->tileHeight);
        for (const Tile& tile : pages[i].tiles) key += tile.label + tile.key;
        output.Put(pages[i].file, Hash(key), [&] { return DrawPage(pages[i]).ToPng(); });
    });
    return files;
}

const fs::path& LevelFor(const Rendering& rendering, double scale) {
    // Climbs from the smallest level and settles for the largest if none is wide enough. With
    // widths 400, 200 and 100, content 150 units wide at scale 1 takes 200.
    auto level = rendering.levels.rbegin();
    while (level + 1 != rendering.levels.rend() && level->width < rendering.content.width * scale) ++level;
    return level->file;
}

std::vector<Sheet> SpriteSheets(const std::vector<Sprite>& sprites) {
    std::map<std::string, std::vector<const Sprite*>> groups;
    for (const Sprite& sprite : sprites) {
        if (!sprite.sheet.empty()) groups[sprite.sheet].push_back(&sprite);
    }
    std::vector<Sheet> sheets;
    // Each group is copied because nth_element reorders its input, while the tiles below keep the
    // order of the sprites.
    for (auto [name, members] : groups) {
        const auto middle = members.begin() + std::ssize(members) / 2;
        std::ranges::nth_element(members, middle, {}, [](const Sprite* one) { return one->rectangle.LongerSide(); });
        const Box typical = (*middle)->rectangle;
        // The median sprite by longer side sets the tile size, so a few outliers do not sway it.
        // One of 800 by 1200 gives tiles of 390 by 585; one no longer than 600 gives squares of
        // 220.
        const bool large = typical.LongerSide() > 600;
        const int width = large ? 390 : 220;
        const int height =
            large ? std::clamp(static_cast<int>(width * typical.height / typical.width), 200, 760) : width;
        Sheet& sheet = sheets.emplace_back(Sheet{name, width, height});
        for (const Sprite* sprite : groups[name]) sheet.tiles.push_back(SpriteTile(*sprite, width, height));
    }
    return sheets;
}

}  // namespace bake
