#pragma once

#include "engine/ui/image.h"
#include "studio/photos/gallery_image_loader.h"

namespace GameStudio {

// Shows a photo of the gallery in an image. When its object is deactivated it empties the image, which frees the photo.
class LocalPathImage : public engine::Component {
public:
    engine::Ref<engine::Image> targetImage;
    // Images that share a loader take each other's photos.
    engine::Ref<GalleryImageLoader> galleryImageLoader;
    // Otherwise a failure empties the image.
    bool keepsPictureOnFailure = false;
    // A load ends in one of the two. After the first, the image has the photo's own size.
    engine::Event<> OnImageLoadEvent, OnImageLoadFailEvent;

    engine::Image& TargetImage() const { return *targetImage; }
    // Of the last photo that loaded.
    const std::string& Path() const { return path; }
    bool IsImageLoading() const { return isImageLoading; }

    // The first lets the player pick. Both are ignored while a load is under way.
    void LoadImage();
    void LoadImage(const std::string& photoPath);
    void GetImageCallback(CallbackResult result, engine::TexturePtr texture2D, std::string photoPath);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::string path;
    bool isImageLoading = false;
};

}  // namespace GameStudio
