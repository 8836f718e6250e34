/*
 * Saves an area of the screen as a PNG in the gallery, through a coroutine that settles the
 * permissions, waits for a finished frame, reads the pixels and stores them. The caller hears the
 * outcome through its callback when the routine ends, which may be many frames after the request.
 * Reading and storing are static steps that need no running save.
 */
#include "studio/capture/studio_screen_shot_module.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/gallery.h"
#include "engine/platform/permissions.h"
#include "engine/platform/services.h"
#include "engine/render/read_back.h"

namespace GameStudio {
using namespace engine;

void StudioScreenShotModule::CaptureScreenShot(ResultCallback captureCallback, Rect rect) {
    StartCoroutine(CRSaveScreenshot(std::move(captureCallback), rect));
}

Routine StudioScreenShotModule::CRSaveScreenshot(ResultCallback captureCallback, Rect rect) {
    co_yield EndOfFrame{};
    const Gallery::Permission state = Service<Gallery>().CheckPermission(Gallery::Access::Write);
    // This request doesn't decide the outcome: state keeps the answer from before it, and the
    // routine goes on to the storage permission below, whose refusal ends the run.
    if (state != Gallery::Permission::Granted) {
        Log::Info("PermissionType To In : " + EnumName(state));
        Service<Gallery>().RequestPermission(Gallery::Access::Write);
        co_yield storage::UntilFocused();
    }
    Log::Info("PermissionType To Out : " + EnumName(state));

    co_yield storage::Ask(Permissions::kWriteStorage);
    if (!storage::IsGranted(Permissions::kWriteStorage)) {
        OpenAppSetting();
        captureCallback(CallbackResult::PERMISSION);
        co_return;
    }

    // The questions may have taken many frames, so a fresh one has to be completed before the
    // screen is read.
    co_yield EndOfFrame{};
    OnBeforeCaptureEvent.Raise();
    captureCallback(SaveTexture(Capture(rect)) ? CallbackResult::SUCCESS : CallbackResult::FAIL);
}

TexturePtr StudioScreenShotModule::Capture(Rect rect) {
    // Cuts the fractions off, as the read works on whole pixels: y 482.6 with height 1242.9
    // becomes 482 and 1242.
    const Rect whole{std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
    Log::Info(Format("(x:{}, y:{}, width:{}, height:{})", whole.x, whole.y, whole.width, whole.height));
    return std::make_shared<Texture>(ReadScreen(whole));
}

bool StudioScreenShotModule::SaveTexture(TexturePtr tex) {
    const std::string png = EncodePng(tex->Pixels());
    // The pixels are encoded by now, so this reference is dropped before the gallery starts its
    // work.
    tex.reset();
    bool stored = false;
    Service<Gallery>().SaveImage(png, "Mirabow", "quonel_studio.png", [&stored](bool success, const std::string& path) {
        Log::Info(Format("Media save result: {} {}", success, path));
        stored = success;
    });
    // Stays false unless the callback has reported a success by now.
    return stored;
}

}  // namespace GameStudio
