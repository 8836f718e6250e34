#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/base/fresh.h"
#include "engine/scene/component.h"

namespace engine {

// The ear that sounds with a place in space are heard from. With none, it is at the origin.
class AudioListener : public Component {
protected:
    void OnEnable() override;
};

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays one clip at a time, and any number of one-shots over it. It falls silent when disabled.
// Whether it is playing follows the engine's clock, so the game behaves alike with and without a sound device.
class AudioSource : public Component {
public:
    // 0 is heard alike everywhere; at 1 the sound comes from its object and fades between the two distances.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;  // Custom falls off as Linear does
    float minDistance = 1, maxDistance = 500;
    // Kept for mixers that can use them; the desktop's does not.
    float dopplerLevel = 1, spread = 0;
    int priority = 128;

    const AudioClipPtr& Clip() const { return clip; }
    // Stops what was playing.
    void SetClip(AudioClipPtr value);
    float Volume() const { return volume; }
    // Clamped to 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);

    // From the clip's start.
    void Play() { PlayDelayed(0); }
    // It counts as playing during the delay.
    void PlayDelayed(float seconds);
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    // Its clip or a one-shot.
    bool IsPlaying() const { return !paused && !sounds->empty(); }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    struct Sound {
        AudioClipPtr clip;
        std::unique_ptr<Voice> voice;
        float volumeScale;
        bool isOneShot;
        double played;  // below 0 during a delay
    };

    void Begin(Sound sound);
    float DistanceGain(float distance) const;
    void StopClip();
    void Apply();

    // A copy has the same settings and clip, and plays nothing.
    AudioClipPtr clip;
    float volume = 1, pitch = 1;
    bool mute = false, loop = false;
    bool appPaused = false;  // the app's, not the source's
    Fresh<std::vector<Sound>> sounds;
    Fresh<bool> paused;
};

}  // namespace engine
