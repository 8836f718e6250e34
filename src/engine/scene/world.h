#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {

// Owns the scenes and their objects, and decides when each hook runs. Only the engine uses it directly.
class World {
public:
    Scene& AddScene(std::string name, int buildIndex);
    void RemoveScene(Scene& scene);
    std::vector<Scene*> LoadedScenes() const;
    Scene& ActiveScene();
    Scene& KeptScene() { return kept; }

    // Components added meanwhile stay asleep until the outermost builder has finished. New roots go to `scene`, if
    // given.
    void Build(Scene* scene, const Action& builder);
    GameObject& NewObject(std::string name, GameObject* parent);
    // See Instantiate.
    GameObject& Copy(const GameObject& original, Transform* parent);
    void Adopt(Component& component);
    // Under `parent`, or with none among the roots of `scene`. No hook runs until Refresh.
    void Move(GameObject& object, Transform* parent, Scene* scene);

    // See HierarchyWatch.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }
    void NoteHierarchyChange() { ++hierarchyVersion; }

    // Run whichever of Awake, OnEnable and OnDisable the present state calls for.
    void Refresh(GameObject& object);
    void Refresh(Component& component);

    void DestroyLater(GameObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    void RunStart();
    void RunFixedUpdate() { RunHook(&Component::FixedUpdate); }
    void RunUpdate() { RunHook(&Component::Update); }
    void RunLateUpdate() { RunHook(&Component::LateUpdate); }
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    // The last step of a frame: destroys what was doomed and frees what was destroyed.
    void Sweep();
    void DestroyEverything();

private:
    void RunHook(void (Component::*hook)());
    void ForEachRunning(const std::function<void(Component&)>& call);
    void SpreadActivity(GameObject& object, std::vector<Ref<Component>>& affected);
    void Retire(Component& component);

    Scene kept{"DontDestroyOnLoad", -1};
    std::vector<std::unique_ptr<Scene>> scenes, deadScenes;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<Component*> components;  // in the order of building; the destroyed ones leave at the sweep
    std::uint64_t componentsMade = 0, hierarchyVersion = 1;

    int buildDepth = 0;
    Scene* sceneBeingBuilt = nullptr;
    std::vector<Ref<Component>> unbuilt, unstarted, doomedComponents;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<GameObject*> deadObjects;
    std::vector<Component*> deadComponents;
};

}  // namespace engine
