/*
 * Toggles the music or the effects by writing volume 0 or 1 to the sound manager. No mute flag is
 * kept: the state and the icon are read from the volume.
 */
#include "app/sound/sound_mute_button.h"

#include "app/sound/sound_manager.h"

void SoundMuteButton::OnClick() {
    soundType == SuondType::BGM ? MuteBGM() : MuteSFX();
    // Must follow the toggle, since the icon depends on the new volume.
    SetIconSpirte();
}

bool SoundMuteButton::IsMute() const {
    const SoundManager& sound = *SoundManager::Instance();
    return (soundType == SuondType::BGM ? sound.GetBGMVolume() : sound.GetSFXVolume()) == 0;
}

void SoundMuteButton::MuteBGM() {
    SoundManager& sound = *SoundManager::Instance();
    sound.PlaySFX("click");
    // The earlier level is not remembered: 0.5 goes to 0, and the next click gives 1.
    sound.SetBGMVolume(sound.GetBGMVolume() > 0 ? 0 : 1);
}

void SoundMuteButton::MuteSFX() {
    SoundManager& sound = *SoundManager::Instance();
    const bool audible = sound.GetSFXVolume() > 0;
    // Clicks only when the effects are being switched back on.
    if (!audible) sound.PlaySFX("click");
    sound.SetSFXVolume(audible ? 0 : 1);
}
