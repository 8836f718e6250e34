/*
 * Writes the picture inside the capture box to a temporary PNG and passes it to the share sheet,
 * one share at a time. The work waits for the end of the frame, so that an interface hidden by the
 * caller is gone from the picture. A second component opens a web address when its button is
 * clicked.
 */
#include "studio/capture/studio_share.h"

#include "app/sound/sound_manager.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/intents.h"
#include "engine/platform/services.h"
#include "engine/platform/sharing.h"
#include "engine/ui/controls/button.h"
#include "studio/capture/studio_screen_shot.h"

namespace GameStudio {
using namespace engine;

void StudioShare::ShareTexture(ResultCallback shareCallback, StudioScreenShot& screenShot) {
    // Sets the flag and tests its old value in one step; the callback of a request made meanwhile
    // is dropped.
    if (std::exchange(isSharing, true)) return;
    OnShareEnd = std::move(shareCallback);
    StartCoroutine(TakeScreenshotAndShare(screenShot));
}

Routine StudioShare::TakeScreenshotAndShare(Ref<StudioScreenShot> screenShot) {
    co_yield EndOfFrame{};
    bool shared = false;
    // If Share is cut short in here, shared is still false and the caller is told FAIL.
    RunLogged([&] { shared = Share(*screenShot); });
    // Cleared before the callback, which may therefore start the next share at once. That would
    // replace OnShareEnd, so a copy is called.
    isSharing = false;
    if (const ResultCallback ended = OnShareEnd) ended(shared ? CallbackResult::SUCCESS : CallbackResult::FAIL);
}

bool StudioShare::Share(const StudioScreenShot& screenShot) const {
    const std::string path = Application::TemporaryCachePath() + "/Mirabow_Studio_KVAX.png";
    if (!files::Write(path, EncodePng(screenShot.GetTexture()->Pixels()))) {
        Log::Warning("The picture to share cannot be written to " + path);
        return false;
    }
    Service<Sharing>().Share({path, subject, shareText, [](ShareResult result, const std::string& app) {
                                  Log::Info(Format("Share result: {}, selected app: {}", EnumName(result), app));
                              }});
    // True means handed over; what the player does in the sheet is only logged.
    return true;
}

void SearchHashTag::Start() {
    GetComponent<Button>()->onClick.Add(this, &SearchHashTag::OnClickedLinkBtn);
}

void SearchHashTag::OnClickedLinkBtn() {
    SoundManager::Instance()->PlaySFX("click");
    Service<Intents>().OpenUrl(url);
}

}  // namespace GameStudio
