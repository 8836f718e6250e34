#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

// The game's music and effects, played by clip name. The first one to wake lives until the app ends.
class SoundManager : public engine::Component {
public:
    static engine::Ref<SoundManager> Instance();

    engine::Ref<engine::AudioSource> BGMAudioSource1, BGMAudioSource2, SFXAudioSource;
    std::vector<engine::AudioClipPtr> SFXAudioClipList;  // music too
    float soundDelay = 0;                                // before the same effect may play again
    float crossFadeTime = 1;
    std::string buttonSoundKey;

    void PlaySFX(const std::string& audio, float _delay = 0);
    void PlayButton() { PlaySFX(buttonSoundKey); }
    void PlayBGM(const std::string& audio, bool _loop, bool _switchAudioSource, float _delay);
    void StopBGM() { SwitchBGMAudioSource(); }
    // Effects are short, and play out.
    void StopSFX() {}
    void Pause();
    void Resume();

    float GetBGMVolume() const { return bgmVolume; }
    float GetSFXVolume() const { return sfxVolume; }
    void SetBGMVolume(float volume);
    void SetSFXVolume(float volume);
    void SaveLocalVolumeData();
    void SetBGMFadeDuration(float t) { crossFadeTime = t; }

    // Replaces the clips with those at these resource paths.
    void SettingAudioClip(const std::vector<std::string>& paths);
    engine::Routine EnumRefreshDictionaryCurrentPlaySound();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::AudioClipPtr FindClip(const std::string& name) const;
    void ApplyVolumes();
    void SwitchBGMAudioSource();
    engine::Routine EnumSwitchBGMAudioSource(engine::Ref<engine::AudioSource> _muteAudioSource,
                                             engine::Ref<engine::AudioSource> _nextPlayAudioSource);
    engine::Routine PlayDelayedSFX(engine::AudioClipPtr _clip, float _delay);

    float bgmVolume = 0.5F, sfxVolume = 1;
    engine::Ref<engine::AudioSource> currentBGMAudioSource;
    std::map<std::string, float> dictionaryCurrentPlaySound;  // seconds of cooldown left
};
