/*
 * Runs the shutter and the share button of the capture view: both hide the interface, have the
 * area inside the box read from the screen, and bring the interface back when a result arrives.
 * The shutter also starts a timer beside the save. If the timer ends first, it restores the
 * interface and reports a failure, yet a later result from the save is still shown. Sharing has no
 * timer and relies on its callback.
 */
#include "studio/capture/studio_screen_shot.h"

#include "app/language/language_manager.h"
#include "app/sound/sound_manager.h"
#include "studio/capture/studio_share.h"

namespace GameStudio {
using namespace engine;

void StudioScreenShot::Awake() {
    // The fail timer may have brought the interface back by then.
    studioScreenShotModule->OnBeforeCaptureEvent.Add(this, [this] { ShowInterface(false); });
}

void StudioScreenShot::OnScreenShotMode() {
    SoundManager::Instance()->PlaySFX("screenshot_1");
    StartCoroutine(CaptureOffCountRoutine());
    ShowInterface(false);
    // The rectangle is copied out of the box at the press, so the picture keeps this area even if
    // a permission question delays it.
    studioScreenShotModule->CaptureScreenShot(
        WhileAlive(this, [this](CallbackResult result) { ScreenShotCallback(result); }),
        studioCaptureBox->GetCaptureRect());
}

void StudioScreenShot::ScreenShotCallback(CallbackResult result) {
    // A refused permission and a failed save end in the same notice.
    if (result != CallbackResult::SUCCESS) return FailScreenShot();
    EndWithNotice("studio_note_screenshot_success");
}

void StudioScreenShot::ShareEndCallback(CallbackResult result) {
    ShowInterface(true);
    if (result != CallbackResult::SUCCESS)
        noticeBar->Notice(LanguageManager::TranslateLanguage("studio_note_share_fail"));
}

void StudioScreenShot::EndWithNotice(std::string_view key) {
    OffScreenShotMode();
    noticeBar->Notice(LanguageManager::TranslateLanguage(key));
}

void StudioScreenShot::OffScreenShotMode() {
    // Ends the timer, or a failure notice would follow a finished save. The save is a coroutine of
    // the module, not of this component. When the timer itself leads here, it has no step left to
    // lose.
    StopAllCoroutines();
    ShowInterface(true);
}

Routine StudioScreenShot::CaptureOffCountRoutine() {
    constexpr double kPatience = 5;
    co_yield Seconds{kPatience};
    FailScreenShot();
}

void StudioScreenShot::OnShare() {
    SoundManager::Instance()->PlaySFX("click");
    // Hidden before the request, because the share reads the screen at the end of the frame. A
    // press during a running share gets no callback of its own; that of the first brings the
    // interface back.
    ShowInterface(false);
    studioShare->ShareTexture(WhileAlive(this, [this](CallbackResult result) { ShareEndCallback(result); }), *this);
}

TexturePtr StudioScreenShot::GetTexture() const {
    // Reads the screen as it stands, so the caller has to wait until the interface is out of the
    // frame.
    return studioScreenShotModule->Capture(studioCaptureBox->GetCaptureRect());
}

void StudioScreenShot::OnClickedClose() {
    SoundManager::Instance()->PlaySFX("click");
}

void StudioScreenShot::ScreenShotTextEffect(Text& targetText) {
    constexpr float kSeconds = 3;
    targetText.Object().SetActive(true);
    targetText.SetColor(Color::Black());
    Tween::Tint(targetText, Color::Clear(), kSeconds).OnComplete([&targetText] {
        targetText.Object().SetActive(false);
    });
}

void StudioScreenShot::ShowInterface(bool shown) {
    for (const auto& object : uiObjects) object->SetActive(shown);
}

void StudioScreenShot::ShowBox(bool shown) {
    studioCaptureBox->Object().SetActive(shown);
    captureBoxScaler->SetActive(shown);
    studioCaptureBoxSlide->Object().SetActive(shown);
}

}  // namespace GameStudio
