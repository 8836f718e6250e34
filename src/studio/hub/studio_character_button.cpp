/*
 * Runs the list of saved dolls, whose buttons place, edit or remove one. A button's slotIndex is
 * also its position in CharacterSlotData, so the two must change together. A removal passes a
 * question and the ad step before RemoveNow hides the button, erases the entry and has the manager
 * call Renumber on the container.
 */
#include "studio/hub/studio_character_button.h"

#include "ads/ads_helper.h"
#include "app/popups/ask.h"
#include "app/screens/fade_scene.h"
#include "app/sound/sound_manager.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/doll/character_slot_data.h"
#include "engine/ui/layout/layout.h"
#include "studio/hub/studio_manager.h"
#include "studio/objects/spawners.h"

using namespace engine;
using Varnolt::Tidepost::Ads::AdsHelper;

void StudioCharacterButton::Init(TexturePtr texture, int index) {
    characterImage->SetTexture(std::move(texture));
    slotIndex = index;
}

void StudioCharacterButton::OnClick() const {
    SoundManager::Instance()->PlaySFX("click");
    StudioManager::Instance()->CharacterImageSpawner().Spawn(slotIndex);
}

void StudioCharacterButton::EditSlot() const {
    SoundManager::Instance()->PlaySFX("click");
    // Set before the scene changes; the manager later scrolls the doll list to this index.
    CustomManager::SetCustomIndex(slotIndex);
    StudioManager::Instance()->OpenCustom();
}

void StudioCharacterButton::OnClickRemoveSlot() {
    AskYesOrNo(this, "popup_remove_character_title", "popup_remove_character_contents",
               std::bind_front(&StudioCharacterButton::RemoveSlot, this));
}

void StudioCharacterButton::RemoveSlot(CallbackResult result) {
    if (result != CallbackResult::SUCCESS) return;
    SoundManager::Instance()->PlaySFX("delete_object");
    AdsHelper::Interstitial::ShowWithProb_CustomTimes(AdsHelper::Interstitial::EPlacement::custom_delete, "IS_P_DEL",
                                                      WhileAlive(this, [this] { RemoveNow(); }));
}

void StudioCharacterButton::RemoveNow() {
    // While the ad was pending this doll may have been removed already, or a slot's number handed to the customisation
    // screen. Either way, the numbers must not shift again.
    if (!Object().ActiveSelf() || FadeScene::IsChanging()) return;
    // Hidden before the renumbering, which counts only active buttons. Removing slot 1 of 0 to 3
    // leaves buttons 0, 2 and 3, which become 0, 1 and 2 and so match the shifted entries.
    Object().SetActive(false);
    auto& slots = CharacterSlotData::CharacterDatas();
    slots.erase(slots.begin() + slotIndex);
    CharacterSlotData::Save();
    StudioManager::Instance()->RemoveSlotIndexReset();
}

void StudioCharacterButtonContainer::Init(const std::vector<TexturePtr>& textures) {
    // Goes through all the buttons, not the pictures, so that those left from a longer list are
    // emptied and hidden.
    for (int i = 0; i < std::ssize(studioCharacterButtons); ++i) {
        const bool hasDoll = i < std::ssize(textures);
        studioCharacterButtons[i]->Init(hasDoll ? textures[i] : nullptr, i);
        studioCharacterButtons[i]->Object().SetActive(hasDoll);
    }
    invitation->SetActive(textures.empty());
}

void StudioCharacterButtonContainer::Renumber() {
    int shown = 0;
    for (const auto& button : studioCharacterButtons) {
        // ActiveSelf ignores the parents, so the numbers are put right even while the whole list
        // is hidden.
        if (button->Object().ActiveSelf()) button->slotIndex = shown++;
    }
    invitation->SetActive(shown == 0);
}

void StudioCharacterButtonContainer::Reveal(int slot) {
    for (const auto& button : studioCharacterButtons) {
        if (!button->Object().ActiveInHierarchy() || button->slotIndex != slot) continue;
        // The layout is brought up to date first, as buttons may just have been shown or hidden
        // and scrolling goes by their positions.
        ForceLayout();
        scrollView->ScrollIntoView(button->GetTransform());
    }
}
