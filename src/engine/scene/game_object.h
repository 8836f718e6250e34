#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;
struct Template;

// Null for a component that cannot be copied.
using ComponentCopier = std::unique_ptr<Component> (*)(const Component& original);

// A node of a scene: a name, a transform and components. Its scene owns it; keep a Ref.
class GameObject : public Tracked {
public:
    // A root of the scene being built, or else of the active scene.
    static GameObject& Create(std::string name);
    // A new last child, on this object's layer.
    GameObject& AddChild(std::string name);
    // The first active object of that name in any scene.
    static GameObject* Find(std::string_view name);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    // 0..31; cameras choose what they see by it. Any other number is refused with an error.
    int Layer() const { return layer; }
    void SetLayer(int value);

    Transform& GetTransform() const { return *transform; }
    GameObject* Parent() const;
    Scene& GetScene() const;
    // What this object was made from, if it is a copy of a template.
    const Template* Origin() const { return origin.get(); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // The hooks that follow from it run inside this call.
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), CopierOf<T>()));
    }

    const std::vector<Component*>& Components() const { return components; }

    // In the searches, T may be a component class or an interface that components implement.
    template <class T>
    T* GetComponent() const {
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (Component* component : components) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    // This object first, then depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> matches;
        ForEachInTree(includeInactive, [&matches](GameObject& object) {
            for (T* match : object.GetComponents<T>()) matches.push_back(match);
        });
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        const auto matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }

    // This object first, then upward.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->Parent()) {
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    // This object first, then depth first. The visitor must not change the tree.
    void ForEachInTree(bool includeInactive, const std::function<void(GameObject&)>& visit);

private:
    friend class World;
    friend class Transform;
    friend GameObject& Instantiate(const Template& source, Transform* parent);

    explicit GameObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component, ComponentCopier copier);

    template <class T>
    static ComponentCopier CopierOf() {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        } else {
            return nullptr;
        }
    }

    std::string name, tag;
    int layer = 0;
    bool activeSelf = true, activeInHierarchy = true, dying = false;
    Scene* scene = nullptr;  // of a root only
    std::shared_ptr<const Template> origin;
    std::unique_ptr<Transform> transform;
    std::vector<Component*> components;
    std::vector<std::unique_ptr<Component>> ownedComponents;  // also those destroyed in this frame
};

// A copy of the object as it stands: its children, their names, layers, activity and transforms, and their components
// with every field but the Fresh ones. Every Ref held in the copy that leads into the original leads to the matching
// part of the copy, whatever a copy constructor did, or reads as destroyed if that part was left out; any other stays.
// Raw pointers stay as they are. The copy wakes once it is whole. Listeners of the components' events are not copied,
// and a component that cannot be copied is left out with an error. If copying throws, the exception is logged and
// what was made is destroyed before it wakes: the object returned is then already destroyed.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

// At the end of the frame, with its children.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Runs the hooks and empties the Refs now. The memory lasts to the end of the frame, so a caller may destroy itself.
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);

// Makes the object's root outlive scene changes.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
