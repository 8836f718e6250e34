/*
 * Shows a sticker made of the game's sprites or, at index 0, an image loaded from a path. Placing
 * and restoring both choose by the index, and the loaded image reports back through the events
 * bound in Awake.
 */
#include "studio/objects/sticker.h"

#include "studio/objects/show_sprite.h"
#include "studio/objects/studio_sprite_container.h"

namespace GameStudio {
using namespace engine;

void Sticker::Awake() {
    localPathImage->OnImageLoadEvent.Add(this, &Sticker::SetLoadImageNativeSize);
    localPathImage->OnImageLoadFailEvent.Add(this, &Sticker::SetDisable);
}

void Sticker::SetIndex(int value) {
    index = value;
    if (index == 0) return LoadLocalPathImage();
    LoadInGameImage();
}

void Sticker::LoadInGameImage() {
    // The running animation reads `sprites` at every step, so it stops before the list changes. An
    // empty list would make its modulo divide by zero.
    animation->Stop();
    sprites = StudioSpriteContainer::Instance()->GetStickerSprites(index);
    ShowSprite(*stickerImage, sprites.empty() ? nullptr : sprites.front());
    if (!sprites.empty()) SetInGameImageNativeSize();
    if (sprites.size() > 1) animation = StartCoroutine(Animate());
}

void Sticker::SetInGameImageNativeSize() {
    constexpr float kEnlargement = 1.4F;
    Transform& picture = stickerImage->GetTransform();
    stickerImage->SetNativeSize();
    // A sprite 100 wide is shown 140 wide, and the touch area takes the enlarged size.
    picture.SetSize(picture.Size() * kEnlargement);
    raycastedRectTransform->SetSize(picture.Size());
}

void Sticker::SetLoadImageNativeSize() {
    // Otherwise an earlier sticker's frames would replace the loaded image.
    animation->Stop();
    nativeSizeImage->SetNativeSize();
    raycastedRectTransform->SetSize(stickerImage->GetTransform().Size());
}

Routine Sticker::Animate() {
    constexpr double kFrameSeconds = 0.5;
    // This loop ends only when stopped. Two sprites alternate 0, 1, 0, each for half a second.
    for (std::size_t frame = 0;; frame = (frame + 1) % sprites.size()) {
        stickerImage->SetSprite(sprites[frame]);
        co_yield Seconds{kFrameSeconds};
    }
}

void Sticker::SetData(const StudioObjectData& data) {
    StudioObject::SetData(data);
    const auto* record = dynamic_cast<const StickerData*>(&data);
    if (!record) return;
    index = record->index;
    if (index == 0) return LoadLocalPathImage(record->path);
    LoadInGameImage();
}

std::optional<StickerData> Sticker::ToRecord() const {
    // A sticker whose image is still loading gives no record.
    if (localPathImage->IsImageLoading()) return std::nullopt;
    StickerData record(GetDataOf(StudioObjectType::STICKER, index));
    record.path = localPathImage->Path();
    return record;
}

}  // namespace GameStudio
