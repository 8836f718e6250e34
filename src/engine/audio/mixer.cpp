/*
 * Plays 16-bit PCM WAV files through OpenAL, on the speakers or into a loopback device that Render
 * draws samples from. Opening a clip reads just the header, and the samples are loaded when a
 * voice is made for it. Buffers and sources belong to one mixer, so clips and voices remember
 * theirs and leave OpenAL alone once it is gone.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/platform/services.h"

namespace engine {
namespace {

struct Wav {
    int channels = 0, rate = 0;
    std::uint32_t bytes = 0;
};

template <class Number>
Number ReadNumber(std::istream& file) {
    Number number{};
    file.read(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

std::string ReadTag(std::istream& file) {
    std::string tag(4, '\0');
    file.read(tag.data(), 4);
    return tag;
}

// Leaves the file at the first sample.
std::optional<Wav> ReadWavHeader(std::istream& file) {
    // The four bytes passed over between the two tags are the RIFF size.
    if (ReadTag(file) != "RIFF" || ReadTag(file.ignore(4)) != "WAVE") return std::nullopt;
    Wav wav;
    // Walks the chunks up to the samples. The format must come before them, or channels and rate
    // are still 0 and the file is refused.
    while (file) {
        const std::string tag = ReadTag(file);
        wav.bytes = ReadNumber<std::uint32_t>(file);
        if (tag == "data") return wav.channels > 0 && wav.rate > 0 ? std::optional(wav) : std::nullopt;
        // Taken before the chunk's fields are read, so that the seek below also passes extra
        // fields at the end of a longer format chunk.
        const auto chunkEnd = file.tellg() + static_cast<std::streamoff>(wav.bytes);
        if (tag == "fmt ") {
            const bool isPcm = ReadNumber<std::uint16_t>(file) == 1;
            wav.channels = ReadNumber<std::uint16_t>(file);
            wav.rate = ReadNumber<std::int32_t>(file);
            // The six bytes passed over are the byte rate and the block size; the bits per sample
            // follow.
            if (!isPcm || wav.channels > 2 || ReadNumber<std::uint16_t>(file.ignore(6)) != 16) break;
        }
        file.seekg(chunkEnd);
    }
    return std::nullopt;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

struct Mixer::Device {
    // Takes the device; null when it is null or unusable.
    static std::unique_ptr<Device> Start(ALCdevice* opened, const ALCint* attributes) {
        if (!opened) return nullptr;
        auto started = std::make_unique<Device>();
        // From here the Device owns the handle, so the early return below closes it through the
        // destructor.
        started->device = opened;
        started->context = alcCreateContext(opened, attributes);
        if (!started->context || !alcMakeContextCurrent(started->context)) return nullptr;
        alDistanceModel(AL_NONE);  // sources work out their own gain
        return started;
    }

    ~Device() {
        // A context must not be current when it is destroyed. One that another mixer has since
        // made current is left in place.
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

Mixer::Mixer(std::unique_ptr<Device> device) : device(std::move(device)) {}

Mixer::~Mixer() = default;

void HushSoundDrivers() {
    constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";
    // A log level set in the environment keeps the messages of both OpenAL and ALSA.
    if (std::getenv(kLogLevel)) return;
    setenv(kLogLevel, "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaError);
}

std::shared_ptr<Mixer> Mixer::OpenSpeakers() {
    auto device = Device::Start(alcOpenDevice(nullptr), nullptr);
    return std::shared_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

std::shared_ptr<Mixer> Mixer::OpenLoopback() {
    // Pairs of attribute and value, ended by 0. Render relies on mono floats: one sample is one
    // frame.
    constexpr ALCint kFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
    auto device = Device::Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    return std::shared_ptr<Mixer>(device ? new Mixer(std::move(device)) : nullptr);
}

std::vector<float> Mixer::Render(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kLoopbackRate));
    alcRenderSamplesSOFT(device->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

// The samples, in the mixer's keeping.
struct AudioClip::Data {
    ~Data() {
        if (buffer != 0 && mixer) alDeleteBuffers(1, &buffer);
    }

    Ref<Mixer> mixer;
    ALuint buffer = 0;
};

AudioClipPtr AudioClip::Open(std::string name, std::string file) {
    std::ifstream stream(file, std::ios::binary);
    const auto wav = ReadWavHeader(stream);
    if (!wav) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->file = std::move(file);
    // Two bytes per sample: 352800 bytes of stereo at 44100 are 352800 / 176400 = 2 seconds. The
    // 2.0 keeps the division from being a whole-number one.
    clip->length = static_cast<float>(wav->bytes / (2.0 * wav->channels * wav->rate));
    return clip;
}

void AudioClip::LoadAudioData() {
    Mixer* mixer = Static<Services>().Find<Mixer>();
    // Also returns when an earlier load for this mixer failed, so the file is not tried again
    // until the mixer changes.
    if (data && data->mixer.Get() == mixer) return;
    // A new record rather than a refilled one, because voices still playing share the old one and
    // its buffer.
    data = std::make_shared<Data>();
    data->mixer = mixer;
    std::ifstream stream(file, std::ios::binary);
    const auto wav = mixer ? ReadWavHeader(stream) : std::nullopt;
    if (!wav) return;
    std::vector<char> samples(wav->bytes);
    // If the file ends early, the rest of the samples stay zero, which is silence.
    stream.read(samples.data(), std::ssize(samples));
    alGenBuffers(1, &data->buffer);
    alBufferData(data->buffer, wav->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), wav->rate);
}

AudioClipPtr Resources::LoadClip(std::string_view path) {
    // The map does not keep a clip alive: it is shared while someone holds it and opened anew
    // afterwards.
    auto& shared = Static<std::map<std::string, std::weak_ptr<AudioClip>>>()[std::string(path)];
    AudioClipPtr clip = shared.lock();
    if (!clip) shared = clip = AudioClip::Open(std::string(path.substr(path.rfind('/') + 1)), FilePath(path) + ".wav");
    return clip;
}

Voice::Voice(AudioClip& clip) {
    clip.LoadAudioData();
    data = clip.data;
    // Without a buffer the source stays 0 and Apply does nothing, so the voice is silent while
    // AudioSource still times the sound.
    if (data->buffer == 0) return;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(data->buffer));
    // Positions count from the listener, which is how AudioSource gives the direction.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    // The source goes before the data member is released, as OpenAL does not delete a buffer that
    // a source still uses.
    if (source != 0 && data->mixer) alDeleteSources(1, &source);
}

bool Voice::IsOutdated() const {
    return data->mixer.Get() != Static<Services>().Find<Mixer>();
}

void Voice::Apply(const Settings& settings) {
    if (source == 0 || !data->mixer || settings == applied) return;
    applied = settings;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener faces negative z by default, so a direction of (0, 0, 1) is passed as (0,
    // 0, -1).
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (settings.paused && state == AL_PLAYING) alSourcePause(source);
    // A stopped source is not started again, so a sound that has run out stays silent until
    // AudioSource drops it.
    if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

}  // namespace engine
