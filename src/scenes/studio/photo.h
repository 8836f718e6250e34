#pragma once

#include "app/widgets/native_size_image.h"
#include "studio/photos/local_path_image.h"

// Components for an image that changes its picture. Both go on the image's own object.
namespace scenes::studio {

inline NativeSizeImage& AddSizeFitter(engine::Image& image, float targetSize = 0) {
    auto& fitter = image.Object().AddComponent<NativeSizeImage>();
    fitter.targetImage = image;
    fitter.targetSize = targetSize;
    return fitter;
}

// With a loader of its own, so that it takes no other image's photos.
inline GameStudio::LocalPathImage& AddPhotoLoader(engine::Image& image) {
    auto& photo = image.Object().AddComponent<GameStudio::LocalPathImage>();
    photo.targetImage = image;
    photo.galleryImageLoader = image.Object().AddComponent<GameStudio::GalleryImageLoader>();
    return photo;
}

}  // namespace scenes::studio
