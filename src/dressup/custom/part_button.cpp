/*
 * Shows one item in a list cell and keeps its selected mark in step with the outfit on the
 * CustomManager's doll. SetCode sets the cell up afresh for each item it is given, with skin tones
 * branching off to a tinted swatch. A tap does not touch the doll directly: it passes through the
 * manager's ad step and ends in Wear.
 */
#include "dressup/custom/part_button.h"

#include "app/sound/sound_manager.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/custom/part_icon_framing.h"
#include "dressup/doll/character_sprite_atlas.h"
#include "dressup/doll/palettes.h"
#include "dressup/items/new_item_data.h"

using namespace engine;
using Varnolt::Tidepost::Ads::AdsHelper;

namespace {
CharacterData& WornOutfit() {
    return CustomManager::Instance()->TargetCharacter().CharacterData();
}
}  // namespace

void PartButton::SetCode(const std::string& key, int itemCode) {
    partKey = key;
    code = itemCode;
    newItemIcon->Init(code, code);
    CheckWearedPart(partKey, code);
    // The worn check has already run, so skin cells carry the selected mark too.
    if (partKey == PartKeys::kSkin) return SetSkinButton(code);

    partImage->SetOverrideSprite(nullptr);
    partImage->SetSprite(CharacterSpriteAtlas::Instance()->GetPartSprite(partKey, code).front());
    nativeSizeImage->SetNativeSize();
    // The none item leaves here active but with a clear colour, so it keeps its cell even without
    // a picture. For other items the sprite decides whether the cell shows.
    if (CheckDefaultButton(partKey, code)) return;
    if (partImage->GetSprite()) partImage->SetColor(Color::White());
    Object().SetActive(partImage->GetSprite() != nullptr);
}

void PartButton::SetSkinButton(int itemCode) {
    const auto& tones = CharacterSkinColorData::Colors();
    // The code doubles as an index into the tones: with 10 tones, 0 to 9 show and 10 hides the
    // cell.
    Object().SetActive(itemCode >= 0 && itemCode < std::ssize(tones));
    if (!Object().ActiveSelf()) return;
    adsPartButton->dimObject_Disable();
    faceCategoryIcon->Object().SetActive(false);
    partImage->SetSprite(nullptr);
    partImage->SetOverrideSprite(swatchShape);
    partImage->SetColor(tones[itemCode]);
    partImage->GetTransform().SetSizeDelta(Vector2(nativeSizeImage->targetSize));
    // Position is left out and so is zero, which undoes the offset an earlier item may have given
    // this reused cell.
    IconPlacement{.scale = Vector2(0.85F)}.ApplyTo(*partImage);
}

bool PartButton::CheckDefaultButton(const std::string& key, int itemCode) {
    faceCategoryIcon->Object().SetActive(false);
    partImage->SetColor(Color::Clear());
    Object().SetActive(true);
    return itemCode == CharacterPartData::Entry(key).StartCode;
}

void PartButton::SetIconPos(const CharacterPartInfo& characterPartInfo) {
    PartIconFraming::Get().Frame(*partImage, characterPartInfo);
    if (characterPartInfo.PartName == PartKeys::kFace) faceCategoryIcon->Object().SetActive(true);
}

void PartButton::CheckWearedPart(const std::string& key, int itemCode) {
    if (WornOutfit().GetPartData(key) == itemCode) return SetSelectedButton();
    SetUnSelectedButton();
}

void PartButton::SetSelectedButton() {
    buttonBackImage->SetSprite(selectedSprite);
    // The exchange adds the listener only on the change to selected, so repeated SetCode calls on
    // a worn item still leave a single registration.
    if (!std::exchange(isSelected, true)) WornOutfit().OnPartChangedEvent.Add(this, &PartButton::OnChangedDataCallback);
}

void PartButton::SetUnSelectedButton() {
    buttonBackImage->SetSprite(normalSprite);
    if (std::exchange(isSelected, false)) WornOutfit().OnPartChangedEvent.Remove(this);
}

void PartButton::OnChangedDataCallback(int /*partIndex*/, int itemCode) {
    if (itemCode != code) SetUnSelectedButton();
}

void PartButton::OnClick() {
    SoundManager::Instance()->PlaySFX("click");
    // By the time the ad is over this cell may show another item, so the tapped one travels with the continuation.
    const auto wear = [this, key = partKey, tapped = code] {
        NewItemData::RemoveNewItem(std::nullopt, tapped);
        newItemIcon->CheckNewItem();
        CustomManager::Instance()->Wear(key, tapped);
    };
    // The closure holds a bare this, so it relies on AfterAdChance dropping the action when the
    // screen is gone.
    CustomManager::Instance()->AfterAdChance(AdsHelper::Interstitial::EPlacement::Item_select, "IS_P_ITEMSL", wear);
}
