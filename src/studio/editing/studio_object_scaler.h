#pragma once

#include "studio/editing/studio_object_scaler_handle.h"

namespace GameStudio {

class CharacterImage;
class SpeechBubble;
class Sticker;
class StudioFrame;
class StudioObject;
class StudioSave;

// The outline round the selected object, with the handle that turns and scales it. It is shown only while there is a
// selection, and works in screen pixels.
class StudioObjectScaler : public engine::Component {
public:
    static engine::Ref<StudioObject> TargetGraffitiObject();
    static engine::Event<StudioObject&>& ConnectTargetEvent();
    static engine::Event<>& DisconnectTargetEvent();

    engine::Ref<GameStudio::StudioSave> studioSave;
    engine::Ref<engine::Transform> scalerRect;
    engine::Ref<StudioObjectScalerHandle> handle;
    float minScale = 0.75F, maxScale = 5;
    // The canvas's reference size over the screen's, set when the outline starts. Nothing reads them yet.
    float widthSept = 1, heightSept = 1;

    engine::Ref<engine::Transform> TargetRectTransform() const { return targetRectTransform; }
    GameStudio::StudioSave& StudioSave() const { return *studioSave; }
    // Whether the pointer is over the outline's controls.
    bool IsCasting() const { return isCasting; }
    void SetIsCasting(bool value) { isCasting = value; }
    bool CanDisableTarget() const { return !isCasting; }

    void Init();
    void SetTarget(StudioObject& object, engine::Transform& rectTransform);
    // Saves the canvas, even if nothing was selected.
    void DisableTarget();

    // The selection, if it is of that kind.
    static CharacterImage* GetDetectCharacterImage();
    static Sticker* GetDetectSticker();
    static StudioFrame* GetDetectStudioFrame();
    static SpeechBubble* GetDetectSpeechBubble();

    // Turns and scales the selection so that its bottom-right corner is at the handle.
    void SetHandle(engine::Vector2 position);
    // A bubble fits its text to its new scale once the handle is let go.
    void Scaled();
    // The steps of that, which need a selection.
    void SetRight(float x, float y) { targetRectTransform->SetRight({x, y}); }
    void RotateFix();
    void GetAfterDistance();
    void CarculatingRect();
    void SetHandlePositionForce();

    // The outline's buttons. They do nothing without a selection.
    void SetLayerFront() { MoveAmongObjects(1); }
    void SetLayerBack() { MoveAmongObjects(-1); }
    void Flip();
    void SetDisable();

protected:
    void Awake() override { Init(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
    void MoveAmongObjects(int step);
    // From the selection's middle to its bottom-right corner, before it is turned.
    engine::Vector2 Corner() const;

    engine::Ref<engine::Transform> targetRectTransform;
    bool isCasting = false;
};

// The empty canvas: a tap on it deselects.
class ScalerDisableTargetImage : public engine::Component, public engine::IPointerClickHandler {
public:
    static void Disable();
    void OnPointerClick(const engine::PointerEvent& /*event*/) override { Disable(); }
};

// Tells the outline whether the pointer is over it.
class ScalerRayCastRect : public engine::Component,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
};

}  // namespace GameStudio
