#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/image.h"

namespace GameStudio {

// Appears while an object is held; releasing the object over it deletes the object.
class StudioObjectTrashImage : public engine::Component,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
public:
    engine::SpritePtr disableSprite, ableSprite;  // while it is not armed, and while it is
    engine::Ref<engine::Image> castImage;         // on or below this object
    engine::Ref<engine::Image> trashBgImage;
    // While the trash shows, the held object is drawn at this order, over the menus and the trash, so that the player
    // sees what a release would delete.
    int heldObjectOrder = 0;

    bool IsImageActive() const { return isImageActive; }

    void Active();
    void Disable();
    engine::Routine ActiveRoutine();
    // Deletes the selection if the trash is armed, and tells whether it did.
    bool CheckDisableStudioObject();

    void PointerEnter();
    void PointerExit();
    void OnPointerEnter(const engine::PointerEvent& /*event*/) override { PointerEnter(); }
    // It stays armed a moment longer, since a lifting finger leaves before it is released.
    void OnPointerExit(const engine::PointerEvent& event) override;

protected:
    void OnEnable() override { Disable(); }
    void OnDisable() override { Lift(false); }
    void Update() override;
    void LateUpdate() override;

private:
    void Show(bool shown);
    // Draws the selection over the menus, or puts it back among the other objects.
    void Lift(bool lifted);
    void Fade();

    engine::Ref<engine::GameObject> heldObject;

    bool isEnter = false, isImageActive = false, isExitInvoke = false;
};

}  // namespace GameStudio
