#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Of a 16-bit PCM WAV file; none for anything else.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes);

    const std::string& Name() const { return name; }
    // In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * rate); }

private:
    friend class Voice;

    std::string name;
    int channels = 1, rate = 1;
    std::vector<std::int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Where the sound goes. The host provides the speakers as a service; with none, the game is silent.
class Mixer {
public:
    static constexpr int kLoopbackRate = 44100;

    // None when the machine has no sound device.
    static std::shared_ptr<Mixer> OpenSpeakers();
    // A mixer that plays only into Render.
    static std::shared_ptr<Mixer> OpenLoopback();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // The next stretch of a loopback mixer's output, in mono.
    std::vector<float> Render(double seconds);

private:
    friend class Voice;
    struct Device;

    explicit Mixer(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
};

// One clip sounding on the app's mixer, if it has one, until this goes.
class Voice {
public:
    struct Settings {
        float gain, pitch;
        bool loop, paused;
    };

    explicit Voice(const AudioClipPtr& clip);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // The first call starts it.
    void Apply(const Settings& settings);

private:
    unsigned source = 0;
};

}  // namespace engine
