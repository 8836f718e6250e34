#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "studio/capture/studio_capture_box.h"

namespace GameStudio {

// FREE is a band set by the handles; no button has it.
enum class CaptureBoxSizeType { SQUARE, FULL, FREE };

// Applies a preset, and is lit while the box has that shape.
class CaptureBoxSizeButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::SpritePtr activeSprite, disableSprite;
    engine::Ref<StudioCaptureBox> studioCaptureBox;
    CaptureBoxSizeType captureBoxSizeType = CaptureBoxSizeType::SQUARE;

    void OnClick();
    void SetSquareSizeCallback() { ShowFor(CaptureBoxSizeType::SQUARE); }
    void SetFullSizeCallback() { ShowFor(CaptureBoxSizeType::FULL); }
    void ChangedSizeCallback() { SetDisable(); }
    void SetActive() { button->GetComponent<engine::Image>()->SetSprite(activeSprite); }
    void SetDisable() { button->GetComponent<engine::Image>()->SetSprite(disableSprite); }

protected:
    void Awake() override;

private:
    void ShowFor(CaptureBoxSizeType shape) { shape == captureBoxSizeType ? SetActive() : SetDisable(); }
};

// Swaps the shutters for a picture and for an animation. The game has no animated capture, so no scene uses it.
class ScreenShotButtonSwap : public engine::Component {
public:
    enum class CaptureType { PNG, GIF };

    engine::Ref<engine::Transform> screenShotButton, gifCaptureButton;
    // The small buttons that choose a mode, and where they stand.
    engine::Ref<engine::Transform> toScreenShotButton, toGifCaptureButton;
    engine::Ref<engine::Transform> toScreenShotOriginTransform, toGifCaptureOriginTransform;

    void ToPNG();
    void ToGIF();
    // The chosen mode's shutter grows into the middle, while the other shrinks into its small button.
    static void Move(engine::Transform& targetToButton, const engine::Transform& targetToButtonOriginPosition,
                     engine::Transform& targetCenterButton, engine::Transform& subToButton,
                     const engine::Transform& subToButtonOriginPosition, engine::Transform& subCenterButton);

protected:
    void Start() override { ToPNG(); }
};

}  // namespace GameStudio
