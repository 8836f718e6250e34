/*
 * Edits one colour with the RGB sliders and previews it on the worn part. RGBPaletteButton opens
 * the popup on the strip's category, SetTarget loads the layers and sets the sliders, and their
 * change event tints the preview through SetColor. The doll itself changes only in Apply. The
 * copied colour is held apart from the popup, so Start looks it up to set the paste button.
 */
#include "dressup/colors/custom_color_popup.h"

#include "app/sound/sound_manager.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/doll/character_sprite_atlas.h"
#include "engine/base/statics.h"

namespace Custom {
using namespace engine;

namespace {

struct Clipboard {
    bool CanPaste = false;
    Color copyColor = Color::White();
};

Character& Doll() {
    return CustomManager::Instance()->TargetCharacter();
}

void ShowLayer(Image& image, const SpritePtr& sprite, Color color) {
    image.SetSprite(sprite);
    // A missing layer is made clear, so that no tint shows in its place.
    image.SetColor(sprite ? color : Color::Clear());
}

}  // namespace

void CustomColorPopup::Start() {
    rgbProgress->OnChangedValueEvent.Add(this, &CustomColorPopup::SetColor);
    if (Static<Clipboard>().CanPaste) return rgbPasteButton->SetActive();
    rgbPasteButton->SetDisable();
}

void CustomColorPopup::SetTargetHair(int itemCode, Color color) {
    // Relies on the front hair codes lying below the StartCode of the back hair; a code equal to
    // it is already back hair.
    const bool isFront = itemCode < CharacterPartData::Entry(PartKeys::kHairBack).StartCode;
    SetTarget(isFront ? PartKeys::kHairFront : PartKeys::kHairBack, color);
}

void CustomColorPopup::SetTargetEyebrow(int /*itemCode*/, Color color) {
    SetTarget(PartKeys::kEyebrow, color);
}

void CustomColorPopup::SetTarget(std::string_view partKey, Color color) {
    // Apply writes to this part, even if the strip has moved to another category since.
    partName = partKey;
    const auto layers =
        CharacterSpriteAtlas::Instance()->GetPartSprite(partKey, Doll().CharacterData().GetPartData(partKey));
    // An eyebrow shows its first layer alone. That layer is read whatever the count, so the list
    // must not be empty.
    const bool hasOverlay = layers.size() > 1 && partKey != PartKeys::kEyebrow;
    ShowLayer(*colorableImage, layers[0], color);
    ShowLayer(*coloredImage, hasOverlay ? layers[1] : nullptr, Color::White());
    // Comes after the layers, since a slider change leads back to SetColor, which tints only if a
    // sprite is there.
    rgbProgress->SetColor(color);
}

void CustomColorPopup::SetColor() {
    if (colorableImage->GetSprite()) colorableImage->SetColor(rgbProgress->Color());
}

void CustomColorPopup::Apply() {
    SoundManager::Instance()->PlaySFX("click");
    Doll().SetColor(rgbProgress->Color(), partName);
}

void CustomColorPopup::CopyColor() {
    SoundManager::Instance()->PlaySFX("click");
    Static<Clipboard>() = {true, rgbProgress->Color()};
    rgbPasteButton->SetActive();
}

void CustomColorPopup::PasteColor() {
    SoundManager::Instance()->PlaySFX("click");
    // Goes through the sliders, so the preview follows by their event and the doll waits for
    // Apply.
    rgbProgress->SetColor(Static<Clipboard>().copyColor);
    rgbPasteButton->SetDisable();
}

void RGBPaletteButton::OnClick() {
    SoundManager::Instance()->PlaySFX("click");
    customColorPopup->Object().SetActive(true);
    CharacterData& outfit = Doll().CharacterData();
    const std::string& key = ColorButtonContainer->NowType();
    if (key == PartKeys::kHairFront || key == PartKeys::kHairBack) {
        return customColorPopup->SetTargetHair(outfit.GetPartData(key), *outfit.FindColor(key));
    }
    // Of the colourable categories only the eyebrow is left here.
    customColorPopup->SetTargetEyebrow(outfit.GetPartData(PartKeys::kEyebrow), outfit.eyebrowColor);
}

}  // namespace Custom
