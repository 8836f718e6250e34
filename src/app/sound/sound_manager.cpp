/*
 * Plays effects and music by clip name, with stored volumes. An effect passes a cooldown table,
 * which a coroutine running for the manager's whole life counts down each frame, and is then
 * played by a coroutine of its own. Music alternates between two sources, so that one track can
 * fade out while the next fades in. Awake must come before any playback, since it sets the
 * instance and the current music source.
 */
#include "app/sound/sound_manager.h"

#include "engine/assets/resources.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/storage/key_value_store.h"

using namespace engine;

namespace {
constexpr std::string_view kMusicVolumeKey = "bgmVolume";
constexpr std::string_view kEffectVolumeKey = "sfxVolume";
}  // namespace

Ref<SoundManager> SoundManager::Instance() {
    return Static<Ref<SoundManager>>();
}

void SoundManager::Awake() {
    auto& instance = Static<Ref<SoundManager>>();
    // A later manager gives way to the first and returns before it reads or applies any volume.
    if (instance) {
        SetEnabled(false);
        return Destroy(Object());
    }
    instance = this;
    DontDestroyOnLoad(Object());
    // The member's initial value serves as the default, so a first run starts with music at 0.5
    // and effects at 1.
    bgmVolume = Preferences().GetFloat(kMusicVolumeKey, bgmVolume);
    sfxVolume = Preferences().GetFloat(kEffectVolumeKey, sfxVolume);
    ApplyVolumes();
    currentBGMAudioSource = BGMAudioSource1;
}

void SoundManager::Start() {
    StartCoroutine(EnumRefreshDictionaryCurrentPlaySound());
}

void SoundManager::PlaySFX(const std::string& audio, float _delay) {
    // A name still in the table is on cooldown and is dropped. Even with a soundDelay of 0 the
    // entry stays until the next refresh, so repeats before then play once. The cooldown counts
    // from the request, not from the end of _delay.
    if (!dictionaryCurrentPlaySound.try_emplace(audio, soundDelay).second) return;
    StartCoroutine(PlayDelayedSFX(FindClip(audio), _delay));
}

Routine SoundManager::PlayDelayedSFX(AudioClipPtr _clip, float _delay) {
    co_yield Seconds{_delay};
    SFXAudioSource->PlayOneShot(_clip);
}

Routine SoundManager::EnumRefreshDictionaryCurrentPlaySound() {
    for (;;) {
        // With 0.05 seconds left and frames of 0.02, the entry goes to 0.03, 0.01 and -0.01, and
        // is erased in the third pass.
        for (auto& [name, left] : dictionaryCurrentPlaySound) left -= Time::DeltaTime();
        std::erase_if(dictionaryCurrentPlaySound, [](const auto& cooldown) { return cooldown.second <= 0; });
        co_yield NextFrame{};
    }
}

void SoundManager::PlayBGM(const std::string& audio, bool _loop, bool _switchAudioSource, float _delay) {
    // Fades only when music is playing. Otherwise the current source is simply reused at full
    // music volume.
    const bool fadesIn = _switchAudioSource && currentBGMAudioSource->IsPlaying();
    // Has to come first: it changes the current source, and the lines below must set up the new
    // one, not the one fading out.
    if (fadesIn) SwitchBGMAudioSource();
    currentBGMAudioSource->SetVolume(fadesIn ? 0 : bgmVolume);
    currentBGMAudioSource->SetClip(FindClip(audio));
    currentBGMAudioSource->SetLoop(_loop);
    currentBGMAudioSource->PlayDelayed(_delay);
}

// Also serves StopBGM: with no clip started on the other source, the playing one just fades to
// silence.
void SoundManager::SwitchBGMAudioSource() {
    const bool firstPlays = BGMAudioSource1->IsPlaying();
    currentBGMAudioSource = firstPlays ? BGMAudioSource2 : BGMAudioSource1;
    StartCoroutine(EnumSwitchBGMAudioSource(firstPlays ? BGMAudioSource1 : BGMAudioSource2, currentBGMAudioSource));
}

Routine SoundManager::EnumSwitchBGMAudioSource(Ref<AudioSource> _muteAudioSource,
                                               Ref<AudioSource> _nextPlayAudioSource) {
    // A crossFadeTime of 0 skips the loop, and with it the division, and goes straight to the
    // final state.
    for (float elapsed = 0; elapsed < crossFadeTime;) {
        elapsed += Time::DeltaTime();
        // The two volumes add up to bgmVolume: a quarter into the fade, at a music volume of 0.5,
        // they are 0.125 and 0.375.
        _nextPlayAudioSource->SetVolume(elapsed / crossFadeTime * bgmVolume);
        _muteAudioSource->SetVolume(bgmVolume - _nextPlayAudioSource->Volume());
        co_yield NextFrame{};
    }
    _muteAudioSource->SetClip(nullptr);
    _muteAudioSource->Stop();
    _muteAudioSource->SetVolume(0);
    // The last step can overshoot, as elapsed may pass crossFadeTime, so the exact volume is set
    // at the end.
    _nextPlayAudioSource->SetVolume(bgmVolume);
}

void SoundManager::Pause() {
    for (const auto& source : {BGMAudioSource1, BGMAudioSource2, SFXAudioSource}) source->Pause();
}

void SoundManager::Resume() {
    for (const auto& source : {BGMAudioSource1, BGMAudioSource2, SFXAudioSource}) source->UnPause();
}

void SoundManager::SetBGMVolume(float volume) {
    bgmVolume = volume;
    SaveLocalVolumeData();
}

void SoundManager::SetSFXVolume(float volume) {
    sfxVolume = volume;
    SaveLocalVolumeData();
}

void SoundManager::SaveLocalVolumeData() {
    Preferences().SetFloat(kMusicVolumeKey, bgmVolume);
    Preferences().SetFloat(kEffectVolumeKey, sfxVolume);
    ApplyVolumes();
}

// Sets both music sources. A running cross-fade overwrites them at its next step, using the new
// bgmVolume.
void SoundManager::ApplyVolumes() {
    BGMAudioSource1->SetVolume(bgmVolume);
    BGMAudioSource2->SetVolume(bgmVolume);
    SFXAudioSource->SetVolume(sfxVolume);
}

void SoundManager::SettingAudioClip(const std::vector<std::string>& paths) {
    SFXAudioClipList.clear();
    for (const std::string& path : paths) {
        // A path that yields no clip is left out, so the list holds no nulls and FindClip can read
        // each name.
        if (AudioClipPtr clip = Resources::LoadClip(path)) SFXAudioClipList.push_back(std::move(clip));
    }
}

// Gives the first clip of that name, or null when there is none. The callers pass the null on to
// the audio source.
AudioClipPtr SoundManager::FindClip(const std::string& name) const {
    const auto found = std::ranges::find(SFXAudioClipList, name, &AudioClip::Name);
    return found == SFXAudioClipList.end() ? nullptr : *found;
}
