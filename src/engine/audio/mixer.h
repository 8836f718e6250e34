#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class AudioClip {
public:
    // Of a 16-bit PCM WAV file; none for anything else.
    static std::shared_ptr<AudioClip> Open(std::string name, std::string file);

    const std::string& Name() const { return name; }
    // In seconds.
    float Length() const { return length; }

    // The samples are read when the clip is first heard, or here, and stay until unloaded. Sounds under way play on.
    void LoadAudioData();
    void UnloadAudioData() { data.reset(); }
    bool IsLoaded() const { return data != nullptr; }

private:
    friend class Voice;

    struct Data;

    std::string name, file;
    float length = 0;
    std::shared_ptr<Data> data;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Keeps the drivers' complaints about a missing sound card off the terminal, unless ALSOFT_LOGLEVEL asks for them. It
// changes the environment: call it before any thread is started.
void HushSoundDrivers();

// Where the sound goes. The host provides the speakers as a service; with none, the game is silent.
class Mixer : public Tracked {
public:
    static constexpr int kLoopbackRate = 44100;

    // None when the machine has no sound device.
    static std::shared_ptr<Mixer> OpenSpeakers();
    // A mixer that plays only into Render.
    static std::shared_ptr<Mixer> OpenLoopback();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    // The next stretch of a loopback mixer's output, in mono.
    std::vector<float> Render(double seconds);

private:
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
        Vector3 direction;  // from the listener; zero is everywhere

        bool operator==(const Settings&) const = default;
    };

    explicit Voice(AudioClip& clip);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Whether the app's mixer has come or changed since this was made.
    bool IsOutdated() const;

    // The first call starts it.
    void Apply(const Settings& settings);

private:
    std::shared_ptr<AudioClip::Data> data;
    unsigned source = 0;
    std::optional<Settings> applied;
};

}  // namespace engine
