/*
 * Searches a tree of transforms by name and sets or tests layers. The single searches recurse
 * through ShearchChildWith and FindRecursive, which call each other, and stop at the first match;
 * the list searches use Walk and gather every match it reaches. Returned pointers refer to objects
 * of the scene, and null means that nothing was found.
 */
#include "core/objects/hierarchy_extensions.h"

#include <algorithm>

#include "core/objects/object_util.h"
#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/scene/layers.h"

namespace Varnolt::Util::HierarchyExtensions {
namespace {

using engine::Transform;

// Unlike GameObject::ForEachInTree, this asks only whether each object is active itself.
void Walk(Transform& start, bool isActiveOnly, const std::function<void(Transform&)>& visit) {
    // An inactive object hides its whole subtree, active children included, and this holds for the
    // start too.
    if (isActiveOnly && !start.Object().ActiveSelf()) return;
    visit(start);
    for (Transform* child : start.Children()) Walk(*child, isActiveOnly, visit);
}

}  // namespace

bool HasLayer(std::uint32_t mask, int layer) {
    // The mask folds a negative or too large layer into 0..kLayerCount - 1 instead of rejecting
    // it.
    return (mask & engine::LayerMask(layer & (engine::kLayerCount - 1))) != 0;
}

void SetLayerWithChildren(AnyObject gobj, int layer) {
    if (!gobj.object) return engine::Log::Error("[SetLayerWithChildren] This object is null !");
    ObjectUtil::ChangeLayerWithAllChilds(gobj.object, layer);
}

void SetLayerWithChildren(AnyObject gobj, std::string_view layerName) {
    SetLayerWithChildren(gobj, engine::NameToLayer(layerName));
}

// The start itself counts as a match, and inactive objects are searched too.
Transform* ShearchChildWith(Transform& gT, std::string_view name) {
    return gT.Object().Name() == name ? &gT : FindRecursive(&gT, name);
}

Transform* GetChildWith(Transform& gobj, std::string_view name) {
    return ShearchChildWith(gobj, name);
}

// Leaves out the start and looks only below it. The search goes depth first, so a match deep under
// the first child wins over a direct second child of that name.
Transform* FindRecursive(AnyObject trans, std::string_view name) {
    if (!trans.object) return nullptr;
    for (Transform* child : trans.object->GetTransform().Children()) {
        if (Transform* found = ShearchChildWith(*child, name)) return found;
    }
    return nullptr;
}

void ShearchChildNamesWith(std::vector<std::string>& list, Transform& gT, std::string_view name, bool isActiveOnly) {
    Walk(gT, isActiveOnly, [&](Transform& each) {
        if (each.Object().Name().find(name) == std::string::npos) return;
        // Each occurrence of `name` is cut out: for "Slot", an object "Slot_1" adds "_1", and one
        // named just "Slot" adds an empty string.
        std::string rest = engine::ReplaceAll(each.Object().Name(), name, "");
        // Entries that the caller already had in the list count as duplicates too.
        if (std::ranges::find(list, rest) == list.end()) list.push_back(std::move(rest));
    });
}

std::vector<std::string> GetChildNames(Transform& gobj, std::string_view name, bool isActiveOnly) {
    std::vector<std::string> list;
    ShearchChildNamesWith(list, gobj, name, isActiveOnly);
    return list;
}

// Here the whole name must match, and objects that share it are all added, parents before their
// children. The list is not cleared first.
void ShearchChildsWithName(std::vector<Transform*>& list, Transform& gT, std::string_view name, bool isActiveOnly) {
    Walk(gT, isActiveOnly, [&](Transform& each) {
        if (each.Object().Name() == name) list.push_back(&each);
    });
}

std::vector<Transform*> GetChildsWithName(Transform& gobj, std::string_view name, bool isActiveOnly) {
    std::vector<Transform*> list;
    ShearchChildsWithName(list, gobj, name, isActiveOnly);
    return list;
}

Transform* FindTransform(AnyObject go, std::string_view path) {
    return go.object ? go.object->GetTransform().Find(path) : nullptr;
}

engine::GameObject* FindSceneObject(AnyObject go, std::string_view path) {
    const Transform* found = FindTransform(go, path);
    // A null `go` and a path without a match both end here as null.
    return found ? &found->Object() : nullptr;
}

}  // namespace Varnolt::Util::HierarchyExtensions
