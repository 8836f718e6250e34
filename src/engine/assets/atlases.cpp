/*
 * Builds sprite atlases from their JSON index and shares them by path. LoadSprite loads the atlas
 * it needs on demand, and an atlas then stays in the map until UnloadUnused finds it idle.
 */
#include <map>

#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

struct Atlases {
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> byPath;
};

Vector2 Pair(const Json& numbers, std::size_t first = 0) {
    return {numbers.At(first).AsFloat(), numbers.At(first + 1).AsFloat()};
}

template <class Four>
Four Quadruple(const Json& numbers) {
    // Numbers [1, 2, 3, 4] are read as (1, 2) and (3, 4) and fill the members of Four in that
    // order.
    const Vector2 first = Pair(numbers), second = Pair(numbers, 2);
    return {first.x, first.y, second.x, second.y};
}

SpritePtr ReadSprite(const std::string& name, const Json& entry) {
    std::vector<TexturePtr> levels;
    for (const Json& level : entry["levels"].Items()) {
        const Vector2Int size(level["size"].At(0).AsInt(), level["size"].At(1).AsInt());
        // A level without a positive width and height is left out, so a sprite may have fewer
        // levels than its entry lists.
        if (size.x < 1 || size.y < 1) continue;
        levels.push_back(
            std::make_shared<Texture>(Resources::FilePath(level["file"].AsString()), size, entry["opaque"].AsBool()));
    }
    const Sprite::Shape shape{Pair(entry["size"]), Pair(entry["pivot"]), Quadruple<Sides>(entry["border"]),
                              Quadruple<Rect>(entry["content"])};
    return std::make_shared<Sprite>(name, shape, std::move(levels));
}

}  // namespace

std::shared_ptr<SpriteAtlas> Resources::LoadAtlas(std::string_view path) {
    auto& loaded = Static<Atlases>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const auto index = LoadJson(std::string(path) + ".atlas");
    // A failure is not remembered, so the next request looks for the index again.
    if (!index) return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, entry] : (*index)["sprites"].Members()) atlas->Add(ReadSprite(name, entry));
    loaded.emplace(path, atlas);
    return atlas;
}

void Resources::UnloadUnused() {
    // A count of 1 means that only this map holds the atlas. LoadSprite hands out sprites without
    // their atlas, so the count alone does not show whether those are in use.
    std::erase_if(Static<Atlases>().byPath,
                  [](const auto& entry) { return entry.second.use_count() == 1 && !entry.second->IsInUse(); });
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    const auto slash = path.rfind('/');
    // "UI/Icons/star" gives the atlas "UI/Icons" and the sprite "star". A path without a slash
    // names no atlas and ends in the warning.
    const auto atlas = slash == std::string_view::npos ? nullptr : LoadAtlas(path.substr(0, slash));
    SpritePtr sprite = atlas ? atlas->Find(path.substr(slash + 1)) : nullptr;
    if (!sprite) Log::WarningOnce(Format("sprite {}", path), Format("There is no sprite '{}'", path));
    return sprite;
}

}  // namespace engine
