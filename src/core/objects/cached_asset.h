#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objects/template_probe.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Varnolt::Util {

// Resources of one type by path, each loaded once. T is a kind of asset, or else GameObject or a component class, for
// which the cache holds templates.
template <class T>
class CachedAsset final {
public:
    // Templates are part of the program, and never leave memory.
    static constexpr bool isUnloadable =
        !std::same_as<T, engine::GameObject> && !std::derived_from<T, engine::Component>;
    using Asset = std::conditional_t<isUnloadable, std::shared_ptr<T>, const engine::Template*>;

    // The folder put before every path when loading. The cache itself knows the paths without it.
    const std::string PathBase;

    explicit CachedAsset(std::string pathBase = {}) : PathBase(std::move(pathBase)) {}

    bool IsCached(std::string_view path) const { return assets.contains(path); }

    // Logs an error and gives none when there is no such resource.
    Asset Get(std::string_view path) {
        if (path.empty()) {
            engine::Log::Error("Get : 가 Empty 입니다.");
            return nullptr;
        }
        if (const auto cached = assets.find(path); cached != assets.end()) return cached->second;

        const bool needsSlash = !PathBase.empty() && !PathBase.ends_with('/') && !path.starts_with('/');
        const std::string loadPath = engine::Format("{}{}{}", PathBase, needsSlash ? "/" : "", path);
        if (const Asset asset = Load(loadPath)) return assets[std::string(path)] = asset;
        engine::Log::Error(engine::Format("Get : {}는 존재하지 않는 Asset 입니다.", loadPath));
        return nullptr;
    }

    void Caching(std::string_view path) { Get(path); }

    void Caching(const std::vector<std::string>* paths) {
        if (!paths) return engine::Log::Error("Caching : paths가 null 입니다.");
        for (const std::string& path : *paths) Get(path);
    }

    // An asset that leaves the cache is unloaded, unless something still uses it.
    bool Remove(std::string_view path) {
        if (path.empty()) engine::Log::Warning("Remove : path가 Empty 입니다.");
        const bool wasCached = assets.erase(std::string(path)) > 0;
        if (wasCached && isUnloadable) engine::Resources::UnloadUnused();
        return wasCached;
    }

    void Clear() {
        assets.clear();
        engine::Resources::UnloadUnused();
    }

private:
    static Asset Load(std::string_view path) {
        using engine::Resources;
        if constexpr (std::same_as<T, engine::Sprite>) {
            return Resources::LoadSprite(path);
        } else if constexpr (std::same_as<T, engine::Texture>) {
            const engine::SpritePtr sprite = Resources::LoadSprite(path);
            return sprite ? sprite->TextureFor(1) : nullptr;
        } else if constexpr (std::same_as<T, engine::SpriteAtlas>) {
            return Resources::LoadAtlas(path);
        } else if constexpr (std::same_as<T, engine::AudioClip>) {
            return Resources::LoadClip(path);
        } else if constexpr (std::same_as<T, engine::Font>) {
            return Resources::LoadFont(path);
        } else if constexpr (std::same_as<T, engine::Material>) {
            return Resources::LoadMaterial(path);
        } else if constexpr (std::same_as<T, engine::GameObject>) {
            return Resources::LoadTemplate(path);
        } else {
            return LoadTemplateWith<T>(path);
        }
    }

    std::map<std::string, Asset, std::less<>> assets;
};

}  // namespace Varnolt::Util
