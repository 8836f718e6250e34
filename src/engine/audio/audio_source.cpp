/*
 * Keeps a list of sounds timed by the engine's clock and mirrors it to the mixer's voices. Begin
 * adds a sound, Update advances it and drops it when finished, and Apply passes gain, pitch, loop
 * and pause on to the voices. The setters call Apply too, so a change does not wait for the next
 * Update.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/statics.h"
#include "engine/base/time.h"

namespace engine {

void AudioListener::OnEnable() {
    Static<Ref<AudioListener>>() = this;
}

void AudioSource::SetClip(AudioClipPtr value) {
    // Setting the same clip again lets it play on.
    if (value != clip) StopClip();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Apply();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Apply();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    Apply();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    Apply();
}

void AudioSource::PlayDelayed(float seconds) {
    StopClip();
    paused = false;
    // A delay of 2 seconds starts at -2, and Apply gives the sound no voice until it reaches 0.
    Begin({.clip = clip, .volumeScale = 1, .isOneShot = false, .played = -std::max(seconds, 0.0F)});
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    Begin({.clip = std::move(shot), .volumeScale = volumeScale, .isOneShot = true, .played = 0});
}

void AudioSource::Stop() {
    sounds->clear();
    paused = false;
}

void AudioSource::Pause() {
    paused = true;
    Apply();
}

void AudioSource::UnPause() {
    paused = false;
    Apply();
}

void AudioSource::Update() {
    if (paused || sounds->empty()) return;
    // Pitch does not shorten the delay, only the sound: at pitch 2 a clip of 3 seconds is over
    // after 1.5.
    for (Sound& sound : *sounds) sound.played += Time::UnscaledDeltaTime() * (sound.played < 0 ? 1 : std::abs(pitch));
    std::erase_if(*sounds, [this](const Sound& sound) {
        return (sound.isOneShot || !loop) && sound.played >= sound.clip->Length();
    });
    Apply();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    appPaused = isPaused;
    Apply();
}

void AudioSource::Begin(Sound sound) {
    if (!sound.clip || !IsActiveAndEnabled()) return;
    sounds->push_back(std::move(sound));
    Apply();
}

void AudioSource::StopClip() {
    std::erase_if(*sounds, [](const Sound& sound) { return !sound.isOneShot; });
}

float AudioSource::DistanceGain(float distance) const {
    if (distance <= minDistance) return 1;
    if (rolloffMode != AudioRolloffMode::Logarithmic) return 1 - InverseLerp(minDistance, maxDistance, distance);
    // With distances 1 and 500, a sound 4 away gets 1/4, and beyond 500 it stays at 1/500. The
    // tiny floor prevents division by zero when both distances are 0.
    return minDistance / std::max({std::min(distance, maxDistance), minDistance, 1e-6F});
}

void AudioSource::Apply() {
    if (sounds->empty()) return;
    const auto& listener = Static<Ref<AudioListener>>();
    const Vector3 offset = GetTransform().Position() - (listener ? listener->GetTransform().Position() : Vector3());
    // At volume 0.8, blend 0.5 and a distance gain of 0.25, the gain is 0.8 * 0.625 = 0.5.
    const float gain = mute ? 0 : volume * Lerp(1.0F, DistanceGain(Length(offset)), spatialBlend);
    for (Sound& sound : *sounds) {
        if (sound.played < 0) continue;
        // Music that began before the speakers were open starts over; a short sound is simply missed.
        if (sound.voice && loop && !sound.isOneShot && sound.voice->IsOutdated()) sound.voice.reset();
        if (!sound.voice) sound.voice = std::make_unique<Voice>(*sound.clip);
        // The offset is normalized because the gain already accounts for distance.
        sound.voice->Apply({gain * sound.volumeScale, std::abs(pitch), loop && !sound.isOneShot, paused || appPaused,
                            spatialBlend > 0.5F ? Normalized(offset) : Vector3()});
    }
}

}  // namespace engine
