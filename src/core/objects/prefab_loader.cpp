/*
 * Finds templates by component class and number, through a table of path patterns and a cache of
 * what was loaded. AddResourcePathes has to register a class before GetPrefab can load for it. The
 * typed GetPrefab supplies the class and the loader that checks for the component.
 */
#include "core/objects/prefab_loader.h"

#include "engine/base/culture.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/base/type_name.h"

namespace Varnolt::Util {

PrefabLoader& PrefabLoader::Instance() {
    struct Slot {
        PrefabLoader _instance;
    };
    return engine::Static<Slot>()._instance;
}

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats) {
    if (types.empty() || types.size() != pathFormats.size()) {
        return engine::Log::Error("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
    }
    // A class listed again takes the later pattern, but templates already cached for it stay until
    // ClearAllPrefabs.
    for (std::size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

const engine::Template* PrefabLoader::GetPrefab(const std::type_info& type, int id,
                                                const engine::Template* (*load)(std::string_view path)) {
    const auto& known = _resourceSetSet[type];
    if (known.contains(id)) return known.at(id);

    const auto pattern = _resourcePathSet.find(type);
    if (pattern == _resourcePathSet.end()) {
        engine::Log::Error("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " +
                           engine::TypeName(type));
        return nullptr;
    }
    // With the pattern "Item/{0}", id 7 loads "Item/7".
    const std::string path = engine::ReplaceAll(pattern->second, "{0}", std::to_string(id));
    // Only a success is cached. The map is indexed afresh because a ClearAllPrefabs during the
    // load would leave `known` dangling.
    if (const engine::Template* prefab = load(path)) return _resourceSetSet[type][id] = prefab;
    engine::Log::Error(engine::Format("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: {},  path: {}",
                                      engine::TypeName(type), path));
    return nullptr;
}

}  // namespace Varnolt::Util
