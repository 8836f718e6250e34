#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "core/objects/template_probe.h"

namespace Varnolt::Util {

// The app's templates by the class of their component and a number, each looked up once.
class PrefabLoader {
public:
    // A resource path for each class, with {0} where the number goes.
    std::map<std::type_index, std::string> _resourcePathSet;

    static PrefabLoader& Instance();

    // The two lists pair up. If they are empty or differ in length, logs an error and changes nothing.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    // Logs an error and gives none when there is no such template; the next call tries again.
    template <class T>
    const engine::Template* GetPrefab(int id) {
        return GetPrefab(typeid(T), id, LoadTemplateWith<T>);
    }

    template <class T>
    void ClearAllPrefabs() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    PrefabLoader() = default;

    const engine::Template* GetPrefab(const std::type_info& type, int id,
                                      const engine::Template* (*load)(std::string_view path));

    std::map<std::type_index, std::map<int, const engine::Template*>> _resourceSetSet;
};

}  // namespace Varnolt::Util
