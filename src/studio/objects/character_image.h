#pragma once

#include "engine/ui/raw_image.h"
#include "studio/objects/studio_object.h"

namespace GameStudio {

// A picture of an outfit as it was when placed; editing its slot later does not change it.
class CharacterImage : public StudioObject {
public:
    static constexpr int CHARACTER_IMAGE_SIZE_X = 360;
    static constexpr int CHARACTER_IMAGE_SIZE_Y = 512;

    engine::Ref<engine::RawImage> characterImage;

    int TextureIndex() const { return textureIndex; }
    bool IsLoading() const { return isLoading; }
    const ::CharacterData& CharacterData() const { return characterData; }

    // The picture arrives in a later frame.
    void SetCharacter(const ::CharacterData& outfit);
    // A ready picture of that slot, at its own size.
    void SetCharacter(engine::TexturePtr texture, int slot);
    void SetTexture(engine::TexturePtr texture);

    std::optional<CharacterImageData> ToRecord() const;

protected:
    void OnDisable() override;

private:
    void Show(engine::TexturePtr texture);

    int textureIndex = 0;
    bool isLoading = false;
    ::CharacterData characterData;
};

}  // namespace GameStudio
