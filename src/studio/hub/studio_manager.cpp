/*
 * Brings the studio up and answers its main buttons. Awake publishes the instance; Start then
 * begins the ads and the doll capture, and loads the saved canvas. The capture reports back
 * through CaptureEndCallback, which fills the doll list. Leaving for the customisation screen and
 * resetting the studio both save the canvas.
 */
#include "studio/hub/studio_manager.h"

#include "ads/ads_helper.h"
#include "app/popups/ask.h"
#include "app/screens/fade_scene.h"
#include "app/sound/sound_manager.h"
#include "dressup/custom/custom_manager.h"
#include "dressup/doll/character_capture_camera.h"
#include "dressup/doll/character_slot_data.h"
#include "dressup/items/resource_update.h"
#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "studio/hub/studio_character_button.h"
#include "studio/objects/character_image.h"
#include "studio/objects/spawners.h"
#include "studio/save/studio_save.h"

using namespace engine;
using GameStudio::CharacterImage;
using Varnolt::Tidepost::Ads::AdsHelper;

Ref<StudioManager> StudioManager::Instance() {
    return Static<Ref<StudioManager>>();
}

void StudioManager::Awake() {
    Application::SetTargetFrameRate(60);
    Static<Ref<StudioManager>>() = this;
    // Hooks up the photo handlers before Start loads the saved canvas, whose background may be a
    // photo.
    studioBackground->Init();
}

void StudioManager::Start() {
    AdsHelper::Banner::Load(Varnolt::Tidepost::Ads::EBannerPosition::Top);
    AdsHelper::Banner::Show();
    AdsHelper::InterstitialAppFocus::Init();
    characterCaptureCamera->InitCaptureAll(WhileAlive(this, [this] { CaptureEndCallback(); }),
                                           CharacterImage::CHARACTER_IMAGE_SIZE_X,
                                           CharacterImage::CHARACTER_IMAGE_SIZE_Y);
    StudioSaveInit();
    resourceUpdate->GetResource();
}

void StudioManager::Update() {
    if (Input::KeyDown(Key::Escape)) AskYesOrNo(this, "Notification", "popup_quitgame_title", EndGameCallback);
}

void StudioManager::EndGameCallback(CallbackResult result) {
    if (result == CallbackResult::SUCCESS) Application::Quit();
}

void StudioManager::CaptureEndCallback() {
    studioCharacterButtonContainer->Init(characterCaptureCamera->CharacterTextureList());
    // Comes after Init, since Reveal looks for an active button with that slot number. If EditSlot
    // set the index to 7, the button of slot 7 is scrolled into view.
    studioCharacterButtonContainer->Reveal(CustomManager::CustomIndex());
}

void StudioManager::StudioSaveInit() {
    studioSave->Init(stickerSpawner->StudioObjectPool().Pool(), speechBubbleSpawner->StudioObjectPool().Pool(),
                     characterImageSpawner->StudioObjectPool().Pool(), frameSpawner->StudioObjectPool().Pool(),
                     *studioBackground, *topDeco, *pattern);
    // Needs the pools and layers handed over just above.
    studioSave->LoadEdtingData();
}

void StudioManager::AddCharacter() {
    SoundManager::Instance()->PlaySFX("click");
    // With 19 dolls one more is added and opened at once; with 20 the player gets only the notice.
    if (std::ssize(CharacterSlotData::CharacterDatas()) < kMaxDolls) {
        characterAdder->AddCharacter();
        return OpenCustom();
    }
    PopupManager::Instance()->ShowUpPopup(PopupType::NOTICE,
                                          LanguageManager::TranslateLanguage("popup_max_create_character_title"),
                                          LanguageManager::TranslateLanguage("popup_max_create_character_content"),
                                          Action([] { PopupManager::Instance()->ClosePopUp(PopupType::NOTICE); }));
}

void StudioManager::OpenCustom() {
    // Saved first, while the canvas's scene is still there.
    studioSave->Save();
    FadeScene::ChangeScene(Object().GetScene(), "Custom");
}

void StudioManager::RemoveSlotIndexReset() {
    studioCharacterButtonContainer->Renumber();
}

void StudioManager::OnClickResetStudio() {
    AskYesOrNo(this, "popup_reset_studio_title", "popup_reset_studio_content",
               std::bind_front(&StudioManager::ResetStudio, this));
}

void StudioManager::ResetStudio(CallbackResult result) {
    if (result != CallbackResult::SUCCESS) return;
    studioSave->DropWaitingDolls();
    characterImageSpawner->StudioObjectPool().AllDisable();
    // Not 0, which would ask the player to pick a photo.
    studioBackground->SetBackground(GameStudio::StudioBackground::kDefault);
    pattern->SetPattern(0);
    topDeco->SetTopDeco(0);
    stickerSpawner->StudioObjectPool().AllDisable();
    speechBubbleSpawner->StudioObjectPool().AllDisable();
    // Last, so that the emptied canvas is what gets stored.
    studioSave->Save();
}
