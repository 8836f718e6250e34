/*
 * Queues scene loads and unloads, which RunDueChanges later carries out through World. A load
 * request shares its SceneLoad with the caller, who reads progress from it and can hold activation
 * back through it. Names and indices are checked against the Catalog when a load is asked for, so
 * a queued load has an index that was in range then.
 */
#include "engine/scene/scene.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/scene/catalog.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct SceneChange {
    std::shared_ptr<SceneLoad> load;  // none for an unload
    int buildIndex = 0;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> unload;
};

struct SceneChanges {
    std::vector<SceneChange> asked;
    Event<Scene&, LoadSceneMode> sceneLoaded;
};

void Load(const SceneChange& change) {
    auto& world = Static<World>();
    if (change.mode == LoadSceneMode::Single) {
        // The kept scene is not in this list, as Scenes() adds it separately, so its objects
        // survive a Single load.
        for (Scene* scene : world.LoadedScenes()) world.RemoveScene(*scene);
    }
    const SceneDefinition& definition = Static<Catalog>().scenes[change.buildIndex];
    Scene& scene = world.AddScene(definition.name, change.buildIndex);
    world.Build(&scene, definition.build);
    *change.load = {.progress = 1, .isDone = true};
    // Raised after the SceneLoad is marked done, so listeners already see isDone as true.
    SceneManager::SceneLoaded().Raise(scene, change.mode);
}

std::shared_ptr<SceneLoad> Refuse(std::string_view scene) {
    Log::Error(Format("There is no scene '{}'", scene));
    // The caller gets a SceneLoad that is never queued: not null, but its isDone stays false
    // unless the caller sets it.
    return std::make_shared<SceneLoad>();
}

}  // namespace

std::shared_ptr<SceneLoad> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const auto& scenes = Static<Catalog>().scenes;
    const auto found = std::ranges::find(scenes, name, &SceneDefinition::name);
    return found == scenes.end() ? Refuse(name) : LoadScene(static_cast<int>(found - scenes.begin()), mode);
}

std::shared_ptr<SceneLoad> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // With 3 scenes, 0 to 2 pass and 3 is refused.
    if (buildIndex < 0 || buildIndex >= std::ssize(Static<Catalog>().scenes)) return Refuse(std::to_string(buildIndex));
    return Static<SceneChanges>().asked.emplace_back(SceneChange{std::make_shared<SceneLoad>(), buildIndex, mode}).load;
}

void SceneManager::UnloadScene(Ref<Scene> scene) {
    Static<SceneChanges>().asked.push_back({.unload = std::move(scene)});
}

Scene& SceneManager::ActiveScene() {
    return Static<World>().ActiveScene();
}

Scene* SceneManager::FindScene(std::string_view name) {
    const auto scenes = Scenes();
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found == scenes.end() ? nullptr : *found;
}

std::vector<Scene*> SceneManager::Scenes() {
    auto scenes = Static<World>().LoadedScenes();
    scenes.push_back(&Static<World>().KeptScene());
    return scenes;
}

void SceneManager::ForEachObject(bool includeInactive, const std::function<void(GameObject&)>& visit) {
    for (Scene* scene : Scenes()) {
        for (Transform* root : scene->Roots()) root->Object().ForEachInTree(includeInactive, visit);
    }
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Static<SceneChanges>().sceneLoaded;
}

void SceneManager::RunDueChanges() {
    auto& asked = Static<SceneChanges>().asked;
    // The queue is emptied before the pass. Changes asked for by a scene being built or by a
    // listener land in the new queue and wait for the next call, and adding them cannot disturb
    // this loop.
    for (const SceneChange& change : std::exchange(asked, {})) {
        if (!change.load) {
            // The Ref is empty if the scene has gone since the unload was asked for, for instance
            // through an earlier Single load.
            if (change.unload) Static<World>().RemoveScene(*change.unload);
        } else if (change.load->allowSceneActivation) {
            RunLogged([&] { Load(change); });
        } else {
            change.load->progress = 0.9F;
            // Asked again for the next call, so a load on hold does not block the changes behind
            // it.
            asked.push_back(change);
        }
    }
}

GameObject& Instantiate(const Template& source, Transform* parent) {
    GameObject& root = parent ? parent->Object().AddChild(source.name) : GameObject::Create(source.name);
    // Set before the build runs, so the build function can already read Origin().
    root.origin = std::make_shared<Template>(source);
    Static<World>().Build(nullptr, [&] { source.build(root); });
    return root;
}

}  // namespace engine
