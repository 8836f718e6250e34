/*
 * Shows an outfit as a picture, either captured on request or handed over ready. A request stores
 * the outfit and marks the object as loading until SetTexture receives the capture, and both ways
 * end in Show.
 */
#include "studio/objects/character_image.h"

#include "dressup/doll/character_capture_camera.h"
#include "studio/hub/studio_manager.h"

namespace GameStudio {
using namespace engine;

void CharacterImage::SetCharacter(const ::CharacterData& outfit) {
    characterData = outfit;
    isLoading = true;
    StudioManager::Instance()->CharacterCaptureCamera().LoadCapture(
        outfit, WhileAlive(this, [this](TexturePtr texture) { SetTexture(std::move(texture)); }),
        CHARACTER_IMAGE_SIZE_X, CHARACTER_IMAGE_SIZE_Y);
}

void CharacterImage::SetCharacter(TexturePtr texture, int slot) {
    Show(std::move(texture));
    characterImage->SetNativeSize();
    textureIndex = slot;
}

void CharacterImage::SetTexture(TexturePtr texture) {
    Show(std::move(texture));
    characterImage->GetTransform().SetSize({CHARACTER_IMAGE_SIZE_X, CHARACTER_IMAGE_SIZE_Y});
    isLoading = false;
}

void CharacterImage::OnDisable() {
    // Disabling drops the texture but keeps `characterData`, so the outfit can still be recorded.
    if (characterImage) Show(nullptr);
}

void CharacterImage::Show(TexturePtr texture) {
    // The null test precedes the move, after which `texture` may be empty.
    characterImage->SetEnabled(texture != nullptr);
    characterImage->SetTexture(std::move(texture));
}

std::optional<CharacterImageData> CharacterImage::ToRecord() const {
    // The number is 0 because the outfit itself identifies the picture.
    CharacterImageData record(GetDataOf(StudioObjectType::CHARACTER_IMAGE, 0));
    record.characterData = characterData;
    return record;
}

}  // namespace GameStudio
