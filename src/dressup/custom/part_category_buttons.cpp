/*
 * Runs the category row of the customisation screen: each button gets a catalogue entry, shows its
 * icon and new-item badge, and on a tap switches the shared part list to that entry. The switch
 * waits for the manager's ad step, and listeners hear of it afterwards.
 */
#include "dressup/custom/part_category_buttons.h"

#include "app/sound/sound_manager.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/items/new_item_data.h"
#include "engine/assets/resources.h"

namespace Custom {
using Varnolt::Tidepost::Ads::AdsHelper;

void PartCategoryButton::Init(const CharacterPartInfo& info, PartButtonContainer& list) {
    // The flag keeps a repeated Init from subscribing twice; OnDisable clears it together with the
    // listener, so a later Init subscribes again.
    if (newItemIcon && !std::exchange(isAddInitEvent, true)) {
        NewItemData::OnChangedInventoryEvent().Add(this, &PartCategoryButton::InitNewItem);
    }
    partButtonContainer = list;
    characterPartInfo = &info;
    iconImage->SetSprite(engine::Resources::LoadSprite(info.CategoryIcon));
    iconNativeSizeImage->SetNativeSize();
    // The badge reads characterPartInfo, so it is refreshed only after the entry is stored.
    SetNewItemIcon();
}

void PartCategoryButton::OnClick() {
    SoundManager::Instance()->PlaySFX("click");
    CustomManager::Instance()->AfterAdChance(AdsHelper::Interstitial::EPlacement::custom_category_change, "IS_P_CCC",
                                             [this] {
                                                 partButtonContainer->SetPartButton(*characterPartInfo);
                                                 OnButtonPressEvent.Raise(*characterPartInfo);
                                             });
}

void PartCategoryButton::SetNewItemIcon() {
    if (!newItemIcon) return;
    newItemIcon->Object().SetActive(
        NewItemIcon::HasNewItem(characterPartInfo->StartCode, characterPartInfo->LastCode()));
}

void PartCategoryButton::OnDisable() {
    isAddInitEvent = false;
    NewItemData::OnChangedInventoryEvent().Remove(this);
}

void PartCategoryButtonContainer::Init() {
    const auto& entries = CharacterPartData::PartDataObject().CharacterPartInfos();
    // There must be at least as many buttons as entries, since at() throws on a missing one;
    // surplus buttons are left untouched.
    for (std::size_t i = 0; i < entries.size(); ++i) partCategoryButton.at(i)->Init(entries[i], *partButtonContainer);
}

void PartCategoryButtonSelected::SetType(int index) {
    // An index outside the list, such as -1, turns every highlight off.
    for (int i = 0; i < std::ssize(selectedImage); ++i) selectedImage[i]->Object().SetActive(i == index);
}

}  // namespace Custom
