#pragma once

#include <vector>

#include "studio/capture/notice_bar.h"
#include "studio/capture/studio_capture_box.h"
#include "studio/capture/studio_screen_shot_module.h"

namespace GameStudio {

class StudioShare;

// Behind the capture view's shutter, share and close buttons.
class StudioScreenShot : public engine::Component {
public:
    // All that must not be in a picture. They are all activated again afterwards.
    std::vector<engine::Ref<engine::GameObject>> uiObjects;
    engine::Ref<NoticeBar> noticeBar;
    engine::Ref<StudioCaptureBox> studioCaptureBox;
    engine::Ref<StudioCaptureBoxSlide> studioCaptureBoxSlide;
    engine::Ref<engine::GameObject> captureBoxScaler;
    engine::Ref<StudioShare> studioShare;
    engine::Ref<GameStudio::StudioScreenShotModule> studioScreenShotModule;

    GameStudio::StudioScreenShotModule& StudioScreenShotModule() const { return *studioScreenShotModule; }

    // The shutter.
    void OnScreenShotMode();
    void ScreenShotCallback(CallbackResult result);
    void FailScreenShot() { EndWithNotice("studio_note_screenshot_fail"); }
    void OffScreenShotMode();
    // Gives the interface back when a save takes too long. The save itself goes on.
    engine::Routine CaptureOffCountRoutine();

    void OnShare();
    // Brings the interface back, and tells of a picture that the sheet did not get.
    void ShareEndCallback(CallbackResult result);
    // What is inside the box now.
    engine::TexturePtr GetTexture() const;

    // They hide and show the box, and leave its geometry alone.
    void SetFullScreen() { ShowBox(false); }
    void SetSqureScreen() { ShowBox(true); }
    void OnClickedClose();
    void ChangeSize() {}
    // Shows a text in black, and fades it away.
    static void ScreenShotTextEffect(engine::Text& targetText);

protected:
    void Awake() override;

private:
    void ShowInterface(bool shown);
    void ShowBox(bool shown);
    void EndWithNotice(std::string_view key);
};

}  // namespace GameStudio
