/*
 * Shows the trash shortly after a press that drags the selection, arms it while the pointer is
 * over it, and on release either deletes the selection or just hides again. Showing and hiding go
 * through Show, which also lifts the selection above the menus or puts it back. isEnter is the
 * armed state that the release reads.
 */
#include "studio/editing/studio_object_trash_image.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "studio/editing/studio_object_scaler.h"
#include "studio/editing/studio_object_ui_mouse.h"
#include "studio/hub/studio_manager.h"
#include "studio/objects/studio_object.h"

namespace GameStudio {
using namespace engine;

namespace {
// In seconds: how long a press must last before the trash shows, and how long the trash stays
// armed after the pointer leaves.
constexpr double kDelay = 0.1;
}

void StudioObjectTrashImage::Update() {
    if (!Input::PointerUp() || CheckDisableStudioObject()) return;
    // After a tap shorter than the delay, ActiveRoutine is still waiting; left running, it would
    // show the trash with nothing held.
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
    Lift(shown);
}

void StudioObjectTrashImage::Lift(bool lifted) {
    if (heldObject) {
        // Removed at once, since the check for a Canvas below may look at this same object in the
        // same call.
        DestroyImmediate(*heldObject->GetComponent<CanvasGroup>());
        DestroyImmediate(*heldObject->GetComponent<Canvas>());
    }
    heldObject = nullptr;
    const Ref<StudioObject> target = StudioObjectScaler::TargetGraffitiObject();
    // An object with a Canvas of its own is left alone, so that a later call does not destroy that
    // Canvas as if it had been added here.
    if (!lifted || !target || target->Object().GetComponent<Canvas>()) return;
    heldObject = target->Object();
    heldObject->AddComponent<Canvas>(heldObjectOrder);
    // It changes only the drawing: the pointer still finds the trash and the outline.
    heldObject->AddComponent<CanvasGroup>().blocksRaycasts = false;
    Fade();
}

// An armed trash shows through the object that it would delete.
void StudioObjectTrashImage::Fade() {
    constexpr float kArmedAlpha = 0.6F;
    if (heldObject) heldObject->GetComponent<CanvasGroup>()->alpha = isEnter ? kArmedAlpha : 1;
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
    Fade();
}

void StudioObjectTrashImage::PointerExit() {
    isEnter = isExitInvoke = false;
    trashBgImage->SetSprite(disableSprite);
    Fade();
}

void StudioObjectTrashImage::OnPointerExit(const PointerEvent& /*event*/) {
    if (!std::exchange(isExitInvoke, true)) Invoke([this] { PointerExit(); }, kDelay);
}

}  // namespace GameStudio
