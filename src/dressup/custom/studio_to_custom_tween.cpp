/*
 * Opens the "Custom" scene, either through FadeScene or after a two-step wipe with a cover image.
 */
#include "dressup/custom/studio_to_custom_tween.h"

#include "app/screens/fade_scene.h"
#include "engine/platform/application.h"

using namespace engine;

void StudioToCustomTween::ToCustom() {
    FadeScene::ChangeScene(Object().GetScene(), "Custom");
}

Routine StudioToCustomTween::ToCustomRoutine() {
    constexpr float kSeconds = 0.4F;
    const Vector2 screen = Screen::Size();
    Transform& cover = fade->GetTransform();
    fade->Object().SetActive(true);

    cover.SetPivot(anchor::kBottom);
    cover.SetAnchoredPosition({0, -screen.y / 2});
    co_yield Tween::Size(cover, screen, kSeconds).WaitForCompletion();

    // With centred anchors the full-size cover fills the same area before and after this pivot
    // change, so it does not jump; it then shrinks towards the top edge.
    cover.SetPivot(anchor::kTop);
    cover.SetAnchoredPosition({0, screen.y / 2});
    co_yield Tween::Size(cover, {screen.x, 0}, kSeconds).WaitForCompletion();

    SceneManager::LoadScene("Custom");
}
