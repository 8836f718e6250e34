#include "app/framework/scene_util.h"

#include <vector>

#include "app/framework/app.h"
#include "engine/scene/scene.h"

namespace Varnolt::Util {

using engine::GameObject;
using engine::SceneManager;

void SceneUtil::LoadSceneCompletely(std::string_view name) {
    CancelDontDestroyObject();
    SceneManager::LoadScene(name);
}

void SceneUtil::LoadSceneCompletely(int buildIndex) {
    CancelDontDestroyObject();
    SceneManager::LoadScene(buildIndex);
}

void SceneUtil::CancelDontDestroyObject() {
    // Deactivating the app object, even for a moment, would stop the routines that it hosts.
    const GameObject& host = Core::App::singleton()->Object();
    std::vector<engine::Ref<GameObject>> others;
    SceneManager::ForEachObject(false, [&](GameObject& object) {
        if (&object != &host) others.emplace_back(object);
    });
    for (const auto& object : others) {
        if (object) object->SetActive(false);
        if (object && !object->Parent()) engine::MoveToScene(*object, SceneManager::ActiveScene());
    }
    Core::App::RegistDontDestroy();
}

}  // namespace Varnolt::Util
