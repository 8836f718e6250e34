/*
 * Keeps an object's own fields and passes what touches the tree or lifetimes to the shared World:
 * making, moving, destroying, and the effects of switching on or off. Searches walk the tree
 * recursively. Only a root holds its scene, so a question about the scene climbs to the root
 * first.
 */
#include "engine/scene/game_object.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name(std::move(name)), transform(new Transform(*this)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
    return Static<World>().NewObject(std::move(name), nullptr);
}

GameObject& GameObject::AddChild(std::string childName) {
    return Static<World>().NewObject(std::move(childName), this);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    SceneManager::ForEachObject(false, [&](GameObject& object) {
        // The walk cannot be broken off, so later objects are still visited and this test keeps
        // the first match.
        if (!found && object.name == name) found = &object;
    });
    return found;
}

GameObject* GameObject::Parent() const {
    return transform->Parent() ? &transform->Parent()->Object() : nullptr;
}

Scene& GameObject::GetScene() const {
    return *transform->Root().Object().scene;
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value >= kLayerCount) return Log::Error(Format("'{}' cannot go on layer {}", name, value));
    layer = value;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Static<World>().Refresh(*this);
}

void GameObject::ForEachInTree(bool includeInactive, const std::function<void(GameObject&)>& visit) {
    // An inactive object cuts off its whole subtree, whatever its children's own switches say.
    if (!includeInactive && !activeInHierarchy) return;
    visit(*this);
    for (Transform* child : transform->Children()) child->Object().ForEachInTree(includeInactive, visit);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, ComponentCopier copier) {
    // ownedComponents holds the memory, components the pointers that searches read. The component
    // lives on the heap, so this reference outlasts growth of either vector. Its object and copier
    // are set before World is given it.
    Component& attached = *ownedComponents.emplace_back(std::move(component));
    attached.object = this;
    attached.copier = copier;
    components.push_back(&attached);
    Static<World>().Adopt(attached);
    return attached;
}

void Destroy(GameObject& object) {
    Static<World>().DestroyLater(object);
}

void Destroy(Component& component) {
    Static<World>().DestroyLater(component);
}

void DestroyImmediate(GameObject& object) {
    Static<World>().DestroyNow(object);
}

void DestroyImmediate(Component& component) {
    Static<World>().DestroyNow(component);
}

void MoveToScene(GameObject& object, Scene& scene) {
    // The root is moved, so the whole tree goes along even when a child is passed.
    Static<World>().Move(object.GetTransform().Root().Object(), nullptr, &scene);
}

void DontDestroyOnLoad(GameObject& object) {
    MoveToScene(object, Static<World>().KeptScene());
}

}  // namespace engine
