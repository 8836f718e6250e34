/*
 * Picks photos for a single stored callback and saves parts of the screen as PNG files. The
 * picking is inherited from GalleryPicker, and its results pass through Answer. A capture runs as
 * a routine that waits for the write permission before it reads the screen.
 */
#include "studio/photos/photo_manager.h"

#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/platform/permissions.h"
#include "engine/render/read_back.h"

using namespace engine;
namespace storage = GameStudio::storage;

Ref<PhotoManager> PhotoManager::Instance() {
    return Static<Ref<PhotoManager>>();
}

void PhotoManager::Awake() {
    // A later component leaves a live instance in place.
    if (!Instance()) Static<Ref<PhotoManager>>() = this;
}

void PhotoManager::OnClickedBringImagePath(PhotoCallback _cBack) {
    callback = std::move(_cBack);
    OnClickedBringImagePath();
}

void PhotoManager::CallbackImageFromGallery(const std::optional<std::string>& _path) {
    if (!_path) return;
    // No path at all is a cancelled pick and stays silent, but an empty path is answered with
    // NON_EXIST.
    if (_path->empty()) return Answer(CallbackResult::NON_EXIST);
    const TexturePtr texture = LoadImageAtPath(*_path);
    Answer(texture ? CallbackResult::SUCCESS : CallbackResult::FAIL, texture);
}

void PhotoManager::Answer(CallbackResult result, TexturePtr texture) const {
    // A copy, because the callback may start the next pick.
    if (const PhotoCallback answer = callback) answer(result, std::move(texture));
}

void PhotoManager::CaptureScreenShot(Action captureCallback, int screenWidth, int screenHeight, int startX,
                                     int startY) {
    const Vector2 corner(startX, startY);
    const Vector2 size(screenWidth == -1 ? Screen::Width() : screenWidth,
                       screenHeight == -1 ? Screen::Height() : screenHeight);
    // The area is given by two corners: 200 by 100 from (50, 20) runs to (250, 120).
    StartCoroutine(SaveScreenshot(std::move(captureCallback), Rect::FromCorners(corner, corner + size)));
}

// The parameters are taken by value, because the routine outlives the call that starts it.
Routine PhotoManager::SaveScreenshot(Action captureCallback, Rect area) {
    co_yield EndOfFrame{};
    co_yield storage::Ask(Permissions::kWriteStorage);
    if (storage::IsGranted(Permissions::kWriteStorage)) {
        Bitmap picture = ReadScreen(area);
        // Full alpha keeps the saved picture opaque, whatever the screen's alpha holds.
        for (Color32& pixel : picture.pixels) pixel.a = 255;
        storage::WriteScreenshot(EncodePng(picture), "png");
    } else {
        OpenAppSetting();
    }
    if (captureCallback) captureCallback();
}
