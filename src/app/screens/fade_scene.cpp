/*
 * Changes scenes behind an animated cover. A static request carries the target, the old scene and
 * an input shield from ChangeScene into the additively loaded fade scene. The coroutine there
 * closes the cover, swaps the scenes, opens the cover and unloads its own scene. The shield's
 * presence marks a change as running, and destroying the component removes it.
 */
#include "app/screens/fade_scene.h"

#include "engine/base/statics.h"
#include "engine/ui/events/event_system.h"

namespace {

constexpr float kCoverSeconds = 0.25F;
constexpr double kCoveredSeconds = 0.3;

struct FadeRequest {
    std::string targetName;
    engine::Ref<engine::Scene> beforeScene;
    // Exists from the request to the end, since the cover itself arrives a frame late.
    engine::Ref<engine::GameObject> inputShield;
};

FadeRequest& Request() {
    return engine::Static<FadeRequest>();
}

}  // namespace

void FadeScene::ChangeScene(engine::Ref<engine::Scene> originScene, std::string sceneName) {
    if (IsChanging()) return;
    auto& shield = engine::GameObject::Create("fade.shield");
    // The shield has to outlast the origin scene, which is unloaded halfway through.
    engine::DontDestroyOnLoad(shield);
    shield.AddComponent<engine::InputCapture>();
    // Stored before the load, because the fade scene's Awake starts the routine that reads it.
    Request() = {std::move(sceneName), std::move(originScene), shield};
    engine::SceneManager::LoadScene("Fade", engine::LoadSceneMode::Additive);
}

bool FadeScene::IsChanging() {
    return static_cast<bool>(Request().inputShield);
}

void FadeScene::OnDestroy() {
    if (IsChanging()) engine::Destroy(*Request().inputShield);
}

engine::Routine FadeScene::ToCustomRoutine() {
    Write(kFadeOpen);
    const engine::Tween covering = Animate(kFadeOpen, kFadeClosed);
    co_yield covering.WaitForCompletion();

    // The swap waits for the closing tween, so neither the unload nor the load shows.
    engine::SceneManager::UnloadScene(Request().beforeScene);
    engine::SceneManager::LoadScene(Request().targetName, engine::LoadSceneMode::Additive);
    co_yield engine::Seconds{kCoveredSeconds};

    const engine::Tween uncovering = Animate(kFadeClosed, kFadeOpen);
    co_yield uncovering.WaitForCompletion();
    // Unloading its own scene leads to OnDestroy, which takes the shield away and lets the next
    // request in.
    engine::SceneManager::UnloadScene(Object().GetScene());
}

engine::Tween FadeScene::Animate(FadeCoverState from, FadeCoverState to) {
    return engine::Tween::Start(this, kCoverSeconds, [=, this](float t) {
        // Halfway from open to closed, xRatio is 0.2 + 0.5 * 3.19 = 1.795.
        Write({std::lerp(from.xRatio, to.xRatio, t), std::lerp(from.yRatio, to.yRatio, t),
               std::lerp(from.offsetX, to.offsetX, t), std::lerp(from.offsetY, to.offsetY, t)});
    });
}

void FadeScene::Write(const FadeCoverState& state) const {
    fadeMaterial->SetFloat(FadeCoverState::kXRatio, state.xRatio);
    fadeMaterial->SetFloat(FadeCoverState::kYRatio, state.yRatio);
    fadeMaterial->SetVector(FadeCoverState::kOffset, {state.offsetX, state.offsetY, 0, 0});
}
