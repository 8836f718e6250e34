/*
 * Sizes a sprite frame round a photo that arrives through the events of LocalPathImage. Init ties
 * those events to SetFrameImage and SetDisable. The ways to start a load store the index first,
 * because SetFrameImage looks the frame up by it once the photo is there.
 */
#include "studio/objects/studio_frame.h"

#include "studio/objects/show_sprite.h"
#include "studio/objects/studio_sprite_container.h"

namespace GameStudio {
using namespace engine;

void StudioFrame::Init() {
    if (std::exchange(isInit, true)) return;
    localPathImage->OnImageLoadEvent.Add(this, &StudioFrame::SetFrameImage);
    localPathImage->OnImageLoadFailEvent.Add(this, &StudioFrame::SetDisable);
}

void StudioFrame::OnDisable() {
    isOverridingData = false;
    if (frameImage) ShowSprite(*frameImage, nullptr);
}

void StudioFrame::SetIndex(int value) {
    index = value;
    localPathImage->LoadImage();
}

void StudioFrame::LoadLocalPathImage(int frameIndex, const std::string& photoPath) {
    index = frameIndex;
    localPathImage->LoadImage(photoPath);
}

void StudioFrame::SetFrameImage() {
    path = localPathImage->Path();
    SetFrameScale(StudioSpriteContainer::Instance()->GetSprite(StudioObjectType::FRAME, index));
    if (!std::exchange(isOverridingData, false)) OnSelect();
}

void StudioFrame::SetFrameScale(const SpritePtr& sprite) {
    constexpr float kPhotoSize = 400;
    ShowSprite(*frameImage, sprite);
    frameImage->SetType(Image::Type::Simple);
    nativeSizeImage->SetTargetSize(kPhotoSize);
    nativeSizeImage->SetNativeSize();

    // Read after the fitting above, since the frame grows from the fitted size.
    Transform& photo = localPathImage->TargetImage().GetTransform();
    Vector2 size = photo.Size();
    float rise = 0;
    if (sprite) {
        // The photo fills the opening inside the borders: a sprite 100 wide with borders of 10
        // leaves 80, so a photo 400 wide gets a frame 500 wide.
        size *= sprite->Size() / Rect::FromCorners({}, sprite->Size()).Inset(sprite->Border()).Size();
        // A pivot at 0.6 of the sprite's height lifts the photo by 50 in a frame 500 high.
        rise = size.y * (sprite->Pivot().y / sprite->Size().y - 0.5F);
    }
    frameImage->GetTransform().Place(anchor::kCenter, {}, size);
    raycastedRectTransform->SetSize(size);
    photo.SetLocalPosition({0, rise, 0});
}

void StudioFrame::SetData(const StudioObjectData& data) {
    StudioObject::SetData(data);
    const auto* record = dynamic_cast<const FrameData*>(&data);
    if (!record) return;
    // Set before the load, which can report before it returns; SetFrameImage then skips OnSelect,
    // so a restore does not change the selection.
    isOverridingData = true;
    LoadLocalPathImage(record->index, record->path);
}

std::optional<FrameData> StudioFrame::ToRecord() const {
    if (localPathImage->IsImageLoading()) return std::nullopt;
    FrameData record(GetDataOf(StudioObjectType::FRAME, index));
    record.path = path;
    return record;
}

}  // namespace GameStudio
