#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/game_object.h"

namespace engine {

class Scene : public Tracked {
public:
    Scene(std::string name, int buildIndex) : name(std::move(name)), buildIndex(buildIndex) {}

    const std::string& Name() const { return name; }
    // -1 for a scene that is not in the catalogue.
    int BuildIndex() const { return buildIndex; }
    const std::vector<Transform*>& Roots() const { return roots; }

private:
    friend class World;
    friend class Transform;

    std::string name;
    int buildIndex;
    std::vector<Transform*> roots;
};

enum class LoadSceneMode { Single, Additive };

// A scene on its way. While activation is not allowed, progress stops at 0.9.
struct SceneLoad {
    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

// Loads and unloads take effect at the start of the next frame, in the order asked. An unknown scene logs an error.
class SceneManager {
public:
    static std::shared_ptr<SceneLoad> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoad> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void UnloadScene(Ref<Scene> scene);

    // Where new roots go: the oldest scene that is loaded.
    static Scene& ActiveScene();
    static Scene* FindScene(std::string_view name);
    // In the order loaded, then the scene of the objects kept across scenes.
    static std::vector<Scene*> Scenes();
    // Depth first through all of those. The visitor must not change the trees.
    static void ForEachObject(bool includeInactive, const std::function<void(GameObject&)>& visit);

    // After the scene's Awake and OnEnable, before its Start.
    static Event<Scene&, LoadSceneMode>& SceneLoaded();

    // For the engine's frame.
    static void RunDueChanges();
};

// Makes the object's root a root of that scene, to go when it goes.
void MoveToScene(GameObject& object, Scene& scene);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> matches;
    SceneManager::ForEachObject(includeInactive, [&matches](GameObject& object) {
        for (T* match : object.GetComponents<T>()) matches.push_back(match);
    });
    return matches;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    const auto matches = FindObjectsOfType<T>(includeInactive);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
