#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

// Searches go depth first, a parent before its children, and compare names exactly.
namespace Varnolt::Util::HierarchyExtensions {

// An object, given as itself or by its transform or any component; empty when that is missing or destroyed.
class AnyObject {
public:
    AnyObject(std::nullptr_t) {}
    AnyObject(engine::GameObject* go) : object(go && go->IsAlive() ? go : nullptr) {}
    AnyObject(const engine::Transform* transform) : AnyObject(transform ? &transform->Object() : nullptr) {}
    AnyObject(const engine::Component* co) : AnyObject(co && co->IsAlive() ? &co->Object() : nullptr) {}
    template <class T>
    AnyObject(const engine::Ref<T>& target) : AnyObject(target.Get()) {}

    engine::GameObject* object = nullptr;
};

bool HasLayer(std::uint32_t mask, int layer);
void SetLayerWithChildren(AnyObject gobj, int layer);
void SetLayerWithChildren(AnyObject gobj, std::string_view layerName);

// The first of that name, the start included.
engine::Transform* ShearchChildWith(engine::Transform& gT, std::string_view name);
engine::Transform* GetChildWith(engine::Transform& gobj, std::string_view name);
// The first of that name below the start.
engine::Transform* FindRecursive(AnyObject trans, std::string_view name);

// What is left of each name that contains `name` when that is taken out, without repeats. `isActiveOnly` leaves out
// every inactive object and all below it.
void ShearchChildNamesWith(std::vector<std::string>& list, engine::Transform& gT, std::string_view name,
                           bool isActiveOnly = false);
std::vector<std::string> GetChildNames(engine::Transform& gobj, std::string_view name, bool isActiveOnly = false);

// All of that name, the start included.
void ShearchChildsWithName(std::vector<engine::Transform*>& list, engine::Transform& gT, std::string_view name,
                           bool isActiveOnly = false);
std::vector<engine::Transform*> GetChildsWithName(engine::Transform& gobj, std::string_view name,
                                                  bool isActiveOnly = false);

// A path is a chain of children's names, joined by "/".
engine::Transform* FindTransform(AnyObject go, std::string_view path);
engine::GameObject* FindSceneObject(AnyObject go, std::string_view path);

template <class T>
T* FindComponent(AnyObject go, std::string_view path) {
    if constexpr (std::is_same_v<T, engine::Transform>) {
        return FindTransform(go, path);
    } else {
        const engine::GameObject* found = FindSceneObject(go, path);
        return found ? found->GetComponent<T>() : nullptr;
    }
}

}  // namespace Varnolt::Util::HierarchyExtensions
