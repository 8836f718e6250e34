/*
 * Turns sprites into PNG levels and one JSON index per atlas. A sprite's levels are put as it is
 * visited, while its entry gathers in memory; the indexes go out last, so a duplicate name throws
 * before any of them is put.
 */
#include "bake/atlas/atlas.h"

#include <nlohmann/json.hpp>

#include "bake/base/error.h"

namespace bake {
namespace {

nlohmann::json WriteSprite(const Sprite& sprite, Output& output) {
    auto levels = nlohmann::json::array();
    for (const auto& level : sprite.rendering.levels) {
        const auto file = fmt::format("{}/{}.{}.png", sprite.atlas, sprite.name, levels.size());
        output.Put(file, sprite.rendering.key, [&] { return ReadFile(level.file); });
        levels.push_back({{"file", file}, {"size", {level.width, level.height}}});
    }
    const Box& frame = sprite.rectangle;
    // A blank sprite gets an empty box at the frame's bottom-left corner, so its content comes out
    // as four zeros.
    const Box content = levels.empty() ? Box{frame.x, frame.Bottom()} : sprite.rendering.content;
    // The index measures upwards from the frame's bottom-left corner: with a frame at y 10 and
    // height 40, a pivot at y 30 becomes 50 - 30 = 20.
    return {{"size", {frame.width, frame.height}},
            {"pivot", {sprite.pivot.x - frame.x, frame.Bottom() - sprite.pivot.y}},
            {"border", sprite.border},
            {"content", {content.x - frame.x, frame.Bottom() - content.Bottom(), content.width, content.height}},
            {"opaque", sprite.rendering.opaque},
            {"levels", levels}};
}

}  // namespace

void WriteAtlases(const std::vector<Sprite>& sprites, Output& output) {
    std::map<std::string, nlohmann::json> atlases;
    for (const Sprite& sprite : sprites) {
        // Indexing creates a null entry for a new name, so a non-null one is a duplicate.
        auto& entry = atlases[sprite.atlas]["sprites"][sprite.name];
        if (!entry.is_null()) throw Error("the atlas {} has two sprites named {}", sprite.atlas, sprite.name);
        entry = WriteSprite(sprite, output);
    }
    for (const auto& [name, index] : atlases) output.Put(name + ".atlas.json", index.dump());
}

}  // namespace bake
