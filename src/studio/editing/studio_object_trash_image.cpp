#include "studio/editing/studio_object_trash_image.h"

#include "engine/platform/input.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/editing/studio_object_ui_mouse.h"
#include "studio/hub/studio_manager.h"

namespace GameStudio {
using namespace engine;

namespace {
constexpr double kDelay = 0.1;
}

void StudioObjectTrashImage::Update() {
    if (!Input::PointerUp() || CheckDisableStudioObject()) return;
    StopAllCoroutines();
    Disable();
}

void StudioObjectTrashImage::LateUpdate() {
    if (Input::PointerDown() && StudioObjectScaler::TargetGraffitiObject() &&
        StudioManager::Instance()->StudioObjectUIMouse().IsDrag())
        StartCoroutine(ActiveRoutine());
}

Routine StudioObjectTrashImage::ActiveRoutine() {
    co_yield Seconds{kDelay};
    Active();
}

void StudioObjectTrashImage::Active() {
    Show(true);
    PointerExit();
}

void StudioObjectTrashImage::Disable() {
    Show(false);
    isEnter = false;
}

void StudioObjectTrashImage::Show(bool shown) {
    isImageActive = castImage->raycastTarget = shown;
    trashBgImage->Object().SetActive(shown);
}

bool StudioObjectTrashImage::CheckDisableStudioObject() {
    if (!isEnter || !StudioObjectScaler::TargetGraffitiObject()) return false;
    StudioManager::Instance()->StudioObjectScaler().SetDisable();
    Disable();
    return true;
}

void StudioObjectTrashImage::PointerEnter() {
    isEnter = true;
    trashBgImage->SetSprite(ableSprite);
}

void StudioObjectTrashImage::PointerExit() {
    isEnter = isExitInvoke = false;
    trashBgImage->SetSprite(disableSprite);
}

void StudioObjectTrashImage::OnPointerExit(const PointerEvent& /*event*/) {
    if (!std::exchange(isExitInvoke, true)) Invoke([this] { PointerExit(); }, kDelay);
}

}  // namespace GameStudio
