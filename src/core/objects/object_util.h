#pragma once

#include <string_view>
#include <typeinfo>

#include "core/objects/prefab_loader.h"
#include "engine/scene/component.h"

// The copying operations log an error and give null when they fail. With no parent the copy is a root.
namespace Varnolt::Util::ObjectUtil {

// What a copy is made of: a template, or a live object as it stands, given by itself or by one of its components.
class Prefab {
public:
    Prefab(std::nullptr_t) {}
    Prefab(const engine::Template* source) : source(source) {}
    Prefab(const engine::GameObject* object) : object(object && object->IsAlive() ? object : nullptr) {}
    Prefab(const engine::Component* component)
        : Prefab(component && component->IsAlive() ? &component->Object() : nullptr) {}
    template <class T>
    Prefab(const engine::Ref<T>& component) : Prefab(component.Get()) {}

    bool Exists() const { return source || object; }

    const engine::Template* source = nullptr;
    const engine::GameObject* object = nullptr;
};

engine::GameObject* Instantiate(Prefab prefab, engine::Ref<engine::Transform> parent, engine::Vector3 pos = {},
                                engine::Vector3 scale = engine::Vector3(1), engine::Quaternion rot = {});

namespace detail {
void ReportNoComponent(const std::type_info& type, bool wasCopied);
}

// The T on the copy's top object. A copy without one stays in the scene. `placement` is pos, scale and rot as above.
template <class T, class... Placement>
T* Instantiate(Prefab prefab, engine::Ref<engine::Transform> parent, Placement... placement) {
    const engine::GameObject* copy = Instantiate(prefab, std::move(parent), placement...);
    if constexpr (std::is_same_v<T, engine::Transform>) {
        if (copy) return &copy->GetTransform();
    } else if (T* component = copy ? copy->GetComponent<T>() : nullptr) {
        return component;
    }
    detail::ReportNoComponent(typeid(T), copy != nullptr);
    return nullptr;
}

// A path with no template gives null without an error.
template <class T, class... Placement>
T* LoadAndInstantiate(std::string_view path, engine::Ref<engine::Transform> parent, Placement... placement) {
    const engine::Template* prefab = engine::Resources::LoadTemplate(path);
    return prefab ? Instantiate<T>(prefab, std::move(parent), placement...) : nullptr;
}

template <class T, class... Placement>
T* LoadAndInstantiate(int key, engine::Ref<engine::Transform> parent, Placement... placement) {
    const engine::Template* prefab = PrefabLoader::Instance().GetPrefab<T>(key);
    return prefab ? Instantiate<T>(prefab, std::move(parent), placement...) : nullptr;
}

// Both do nothing for what is missing or destroyed. The first destroys the component's whole object.
void SafeDestroy(engine::Ref<engine::Component> t);
void ChangeLayerWithAllChilds(engine::Ref<engine::GameObject> go, int layer);

}  // namespace Varnolt::Util::ObjectUtil
