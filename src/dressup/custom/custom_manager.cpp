/*
 * Runs the customising screen: it dresses the target character from the chosen slot, and StoreSlot
 * writes the character's data back there. Saving and exiting both pass BeginLeaving, wait for an
 * interstitial and end in Leave, which changes to the Studio scene. The stage goes from Editing
 * through WaitingForAd to Left, so that two answers or callbacks cannot leave twice.
 */
#include "dressup/custom/custom_manager.h"

#include "app/data/custom_counter.h"
#include "app/popups/ask.h"
#include "app/screens/fade_scene.h"
#include "dressup/doll/character_slot_data.h"
#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"

using namespace engine;
using Varnolt::Tidepost::Ads::AdsHelper;
using Placement = AdsHelper::Interstitial::EPlacement;

namespace {

struct Customisation {
    Ref<CustomManager> instance;
    // Kept apart from the component, so it can be set before the manager exists. Unless it is set,
    // the first slot is edited.
    int customIndex = 0;
};

}  // namespace

Ref<CustomManager> CustomManager::Instance() {
    return Static<Customisation>().instance;
}

int CustomManager::CustomIndex() {
    return Static<Customisation>().customIndex;
}

void CustomManager::SetCustomIndex(int index) {
    Static<Customisation>().customIndex = index;
}

void CustomManager::Awake() {
    Static<Customisation>().instance = this;
}

void CustomManager::Start() {
    // The index must name an existing slot by now, as at() throws for any other.
    targetCharacter->SetCharacter(CharacterSlotData::CharacterDatas().at(CustomIndex()));
}

void CustomManager::Update() {
    if (!Input::KeyDown(Key::Escape)) return;
    AskYesOrNo(this, "Notification", "popup_quitgame_title", std::bind_front(&CustomManager::EndGameCallback, this));
}

void CustomManager::Wear(std::string_view partKey, int code) {
    targetCharacter->SetSprite(partKey, code);
    // Raised after the sprite is set, so that listeners find the new outfit.
    OnOutfitChanged.Raise();
}

void CustomManager::AfterAdChance(Placement placement, const std::string& chanceKey, Action action) {
    // Once leaving has begun an ad is already due, so the action runs at once without another.
    if (stage != Stage::Editing) return action();
    AdsHelper::Interstitial::ShowWithProb_CustomTimes(placement, chanceKey, WhileAlive(this, std::move(action)));
}

void CustomManager::Save() {
    AskYesOrNo(this, "popup_save_character_title", "popup_save_character_contents",
               std::bind_front(&CustomManager::SaveCallback, this));
}

void CustomManager::OnClickExit() {
    AskYesOrNo(this, "popup_quit_customizing_title", "popup_quit_customizing_contents",
               std::bind_front(&CustomManager::ExitCallback, this));
}

void CustomManager::OnClickResetCharacter() {
    AskYesOrNo(this, "popup_reset_character_title", "popup_reset_character_contents",
               std::bind_front(&CustomManager::ResetCharacterCallback, this));
}

void CustomManager::SaveCallback(CallbackResult result) {
    if (result != CallbackResult::SUCCESS) return;
    // Stored ahead of the ad, so the outfit does not depend on the ad ever finishing.
    StoreSlot();
    // Set even when an exit is already waiting for its ad: Leave reads the flag at the end, and
    // then stores and counts this save too.
    hasSaved = true;
    if (BeginLeaving()) AdsHelper::Interstitial::Show(Placement::save_custom, WhileAlive(this, [this] { Leave(); }));
}

void CustomManager::ExitCallback(CallbackResult result) {
    // The answer is tested first, so a refusal leaves the stage at Editing and the player can go
    // on.
    if (result != CallbackResult::SUCCESS || !BeginLeaving()) return;
    AdsHelper::Interstitial::ShowWithProb(Placement::custom_nosave, "IS_P_NOSV", WhileAlive(this, [this] { Leave(); }));
}

void CustomManager::ResetCharacterCallback(CallbackResult result) {
    if (result != CallbackResult::SUCCESS) return;
    targetCharacter->ResetCharacter();
    OnOutfitChanged.Raise();
}

void CustomManager::EndGameCallback(CallbackResult result) {
    if (result == CallbackResult::SUCCESS) Application::Quit();
}

bool CustomManager::BeginLeaving() {
    // False tells the caller that a departure is under way and that it must not start a second ad.
    if (stage != Stage::Editing) return false;
    stage = Stage::WaitingForAd;
    return true;
}

void CustomManager::Leave() {
    // The stage becomes Left before anything else happens, so a repeated callback neither counts
    // the character again nor changes the scene twice.
    if (std::exchange(stage, Stage::Left) == Stage::Left) return;
    if (hasSaved) {
        // What the player wore after saving, such as the item of an ad that the save's own ad took over, stays on.
        StoreSlot();
        Quillon::Data::User::Instance()->AddCustomCompleteCount();
    }
    FadeScene::ChangeScene(Object().GetScene(), "Studio");
}

void CustomManager::StoreSlot() {
    // Save takes no argument, so the outfit has to be in the list before the call.
    CharacterSlotData::CharacterDatas().at(CustomIndex()) = targetCharacter->CharacterData();
    CharacterSlotData::Save();
}

void CharacterAdder::AddCharacter() {
    CharacterSlotData::AddCharacter();
    // Selects the last slot, so with three slots after the call the index is 2.
    CustomManager::SetCustomIndex(static_cast<int>(CharacterSlotData::CharacterDatas().size()) - 1);
}
