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
    void Update() override;
    void LateUpdate() override;

private:
    void Show(bool shown);

    bool isEnter = false, isImageActive = false, isExitInvoke = false;
};

}  // namespace GameStudio
