/*
 * Connects the size buttons of the capture view with the capture box, and animates the exchange of
 * the two shutters. A click merely asks the box for a shape; the box answers with an event, and
 * the button picks its lit or unlit sprite from that event, so it follows shape changes that came
 * from elsewhere too. The shutter swap is one animation, called with mirrored arguments for the
 * two modes.
 */
#include "studio/capture/capture_buttons.h"

#include "app/sound/sound_manager.h"
#include "engine/tween/tween.h"

namespace GameStudio {
using namespace engine;

void CaptureBoxSizeButton::Awake() {
    // The box raises its square event from its own Start, so a button that subscribes later than
    // that misses the first shape.
    studioCaptureBox->OnFullSizeEvent.Add(this, &CaptureBoxSizeButton::SetFullSizeCallback);
    studioCaptureBox->OnSquareSizeEvent.Add(this, &CaptureBoxSizeButton::SetSquareSizeCallback);
    studioCaptureBox->OnRectSizeChangedEvent.Add(this, &CaptureBoxSizeButton::ChangedSizeCallback);
}

void CaptureBoxSizeButton::OnClick() {
    SoundManager::Instance()->PlaySFX("click");
    if (captureBoxSizeType == CaptureBoxSizeType::FULL) return studioCaptureBox->ResizeFullRect();
    studioCaptureBox->ResizeSquareRect();
}

void ScreenShotButtonSwap::ToPNG() {
    Move(*toScreenShotButton, *toScreenShotOriginTransform, *screenShotButton, *toGifCaptureButton,
         *toGifCaptureOriginTransform, *gifCaptureButton);
}

void ScreenShotButtonSwap::ToGIF() {
    Move(*toGifCaptureButton, *toGifCaptureOriginTransform, *gifCaptureButton, *toScreenShotButton,
         *toScreenShotOriginTransform, *screenShotButton);
}

void ScreenShotButtonSwap::Move(Transform& targetToButton, const Transform& /*targetToButtonOriginPosition*/,
                                Transform& targetCenterButton, Transform& subToButton,
                                const Transform& subToButtonOriginPosition, Transform& subCenterButton) {
    constexpr float kMoveSeconds = 0.2F, kScaleSeconds = 0.3F;
    const Vector3 small(0.5F), large(1);
    for (Transform* button : {&targetToButton, &subToButton}) {
        Tween::KillAll(button);
        button->Object().SetActive(false);
    }
    subCenterButton.Object().SetActive(true);
    targetCenterButton.Object().SetActive(false);
    targetCenterButton.Object().SetActive(true);

    // The empty vector is the parent's origin, so the shutter travels there from wherever the
    // previous swap left it.
    Tween::LocalMove(targetCenterButton, {}, kMoveSeconds);
    // The move ends after 0.2 s and the scaling after 0.3 s, so this shutter gives way to its
    // small button before it has finished shrinking.
    Tween::Move(subCenterButton, subToButtonOriginPosition.Position(), kMoveSeconds)
        .OnComplete([shutter = Ref(subCenterButton), chooser = Ref(subToButton)] {
            shutter->Object().SetActive(false);
            chooser->Object().SetActive(true);
        });
    // The starting scales are set outright, so that the animation doesn't depend on the sizes an
    // earlier swap left behind.
    targetCenterButton.SetLocalScale(small);
    Tween::Scale(targetCenterButton, large, kScaleSeconds);
    subCenterButton.SetLocalScale(large);
    Tween::Scale(subCenterButton, small, kScaleSeconds);
}

}  // namespace GameStudio
