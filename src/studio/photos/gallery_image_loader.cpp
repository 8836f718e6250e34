/*
 * Asks for the storage permission, opens the gallery and turns the chosen path into a texture.
 * OnClickedBringImagePath starts Pick, whose answer goes to the subclass's
 * CallbackImageFromGallery; a caller that knows the path can call that directly and skip the
 * permission step.
 */
#include "studio/photos/gallery_image_loader.h"

#include "engine/base/log.h"
#include "engine/platform/gallery.h"
#include "engine/platform/permissions.h"
#include "engine/platform/services.h"

namespace GameStudio {
using namespace engine;

void GalleryPicker::OnClickedBringImagePath() {
    if (!isInGallery) StartCoroutine(Pick());
}

Routine GalleryPicker::Pick() {
    isInGallery = true;
    co_yield EndOfFrame{};
    co_yield storage::Ask(Permissions::kReadStorage);
    // Cleared before the gallery opens, so the flag covers only the wait for the permission.
    isInGallery = false;
    if (storage::IsGranted(Permissions::kReadStorage)) {
        // The lambda holds a bare this and the answer comes later, hence the tie to the
        // component's life.
        Service<Gallery>().PickImage(
            WhileAlive(this, [this](const std::optional<std::string>& path) { CallbackImageFromGallery(path); }));
    } else {
        OpenAppSetting();
        OnPermissionRefused();
    }
}

TexturePtr GalleryPicker::TryLoad(const std::string& path) {
    // The player's files come and go, so this is no error of the game's.
    try {
        if (TexturePtr texture = Gallery::LoadImageAtPath(path)) return texture;
        Log::Warning("Not a picture: " + path);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    return nullptr;
}

void GalleryImageLoader::CallbackImageFromGallery(const std::optional<std::string>& _path) {
    const std::string path = _path.value_or("");
    Log::Info("_path :" + path);
    // A missing path and an empty one both count as a cancelled pick, while a path that cannot be
    // loaded is a FAIL.
    if (path.empty()) return ReportNoPhoto(CallbackResult::NONE);
    const TexturePtr texture = TryLoad(path);
    if (!texture) return ReportNoPhoto(CallbackResult::FAIL);
    Log::Info("CallbackTest _path : " + path);
    bringImageWithPathCallback.Raise(CallbackResult::SUCCESS, texture, path);
}

}  // namespace GameStudio
