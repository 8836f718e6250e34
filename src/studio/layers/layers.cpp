/*
 * Puts the background, pattern and top decoration on screen and keeps the index, and for a photo
 * the path, that stands for each. Atlas pictures are shown at once; a photo is requested from
 * localPathImage and sized when its load event comes.
 */
#include "studio/layers/layers.h"

#include "engine/platform/application.h"
#include "studio/objects/show_sprite.h"
#include "studio/objects/studio_sprite_container.h"

namespace GameStudio {
using namespace engine;

namespace {
void ShowItem(Image& image, StudioObjectType type, int index) {
    ShowSprite(image, StudioSpriteContainer::Instance()->GetSprite(type, index));
}
}  // namespace

void StudioBackground::Init() {
    localPathImage->keepsPictureOnFailure = true;
    localPathImage->OnImageLoadEvent.Add(this, &StudioBackground::SetNativeSizePathImage);
    localPathImage->OnImageLoadEvent.Add(this, &StudioBackground::SavePath);
}

void StudioBackground::SetBackground(int value) {
    isPicking = value == 0;
    // index and imagePath stay as they are until the photo loads, so a pick that comes to nothing
    // leaves the old background on record.
    if (isPicking) return localPathImage->LoadImage();
    index = value;
    imagePath.clear();
    ShowItem(*bgImage, StudioObjectType::BACKGROUND, index);
    SetNativeSize();
}

void StudioBackground::SetBackground(const BackgroundImageData& data) {
    if (data.index != 0) return SetBackground(data.index);
    // Keeps this load from being announced as the player's pick.
    isPicking = false;
    index = 0;
    imagePath = data.path;
    SetBackground(data.path);
}

void StudioBackground::SetNativeSize() {
    FitLongerSide(Screen::Height());
}

void StudioBackground::SetNativeSizePathImage() {
    const Vector2 size = bgImage->GetSprite()->Size();
    // A 2000 by 1000 photo is fitted to the screen's width, a 1000 by 2000 or a square one to its
    // height.
    FitLongerSide(size.x > size.y ? Screen::Width() : Screen::Height());
}

void StudioBackground::FitLongerSide(int pixels) {
    loadImageNativeSize->SetTargetSize(static_cast<float>(pixels));
    loadImageNativeSize->SetNativeSize();
}

void StudioBackground::SavePath() {
    index = 0;
    imagePath = localPathImage->Path();
    // Cleared as it is read, so one pick raises the event once.
    if (std::exchange(isPicking, false)) OnPhotoPickedEvent.Raise();
}

void Pattern::SetPattern(int value) {
    index = value;
    ShowItem(*patternImage, StudioObjectType::PATTERN, index);
}

void TopDeco::SetTopDeco(int value) {
    index = value;
    ShowItem(*topdecoImage, StudioObjectType::TOPDECO, index);
    nativeSizeImage->SetTargetSize(Screen::Size().x);
    nativeSizeImage->SetNativeSizeWidth();
}

}  // namespace GameStudio
