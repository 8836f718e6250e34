#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time, and any number of one-shots over it. It falls silent when disabled.
// Whether it is playing follows the engine's clock, so the game behaves alike with and without a sound device.
class AudioSource : public Component {
public:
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
    void Play();
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    // These three act on the one-shots too.
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;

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
        double played = 0;
    };

    void Begin(AudioClipPtr source, float volumeScale, bool isOneShot);
    void StopClip();
    void Apply();

    AudioClipPtr clip;
    std::vector<Sound> sounds;
    float volume = 1, pitch = 1;
    bool mute = false, loop = false, paused = false, appPaused = false;
};

}  // namespace engine
