/*
 * Shows what a GalleryImageLoader reports and passes the outcome on as one of two events. Both
 * LoadImage calls set the loading flag before they ask the loader, because a load by path runs
 * GetImageCallback, which clears the flag, before it returns.
 */
#include "studio/photos/local_path_image.h"

#include "engine/base/log.h"
#include "studio/objects/show_sprite.h"

namespace GameStudio {
using namespace engine;

void LocalPathImage::Awake() {
    galleryImageLoader->bringImageWithPathCallback.Add(this, &LocalPathImage::GetImageCallback);
}

void LocalPathImage::OnDisable() {
    // GetImageCallback drops a result that comes while the object is inactive, so the flag has to
    // be cleared here or later loads would be ignored.
    isImageLoading = false;
    if (targetImage) ShowSprite(*targetImage, nullptr);
}

void LocalPathImage::LoadImage() {
    if (!std::exchange(isImageLoading, true)) galleryImageLoader->OnClickedBringImagePath();
}

void LocalPathImage::LoadImage(const std::string& photoPath) {
    if (!std::exchange(isImageLoading, true)) galleryImageLoader->CallbackImageFromGallery(photoPath);
}

void LocalPathImage::GetImageCallback(CallbackResult result, TexturePtr texture2D, std::string photoPath) {
    if (!IsActiveAndEnabled()) return;
    if (result == CallbackResult::SUCCESS && texture2D && !photoPath.empty()) {
        Log::Info(Object().Name() + ": Success");
        path = std::move(photoPath);
        const Sprite::Shape whole{.size = texture2D->Size(), .content = Rect::FromCorners({}, texture2D->Size())};
        ShowSprite(*targetImage, std::make_shared<Sprite>("", whole, std::vector{std::move(texture2D)}));
        targetImage->SetNativeSize();
        // Raised after the path and the native size are set, because StudioFrame reads both in its
        // listener.
        OnImageLoadEvent.Raise();
    } else {
        Log::Info(Object().Name() + ": Fail");
        if (!keepsPictureOnFailure) ShowSprite(*targetImage, nullptr);
        OnImageLoadFailEvent.Raise();
    }
    // Cleared after the events, so a load started by a listener is ignored.
    isImageLoading = false;
}

}  // namespace GameStudio
