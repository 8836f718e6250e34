#pragma once

#include <list>
#include <map>
#include <string>
#include <typeindex>
#include <variant>

#include "engine/audio/audio_source.h"

namespace Varnolt::Core::Audio {

// The handle of one play. It does not reach a later play on the same source with another clip.
class AudioPlayInfo {
public:
    AudioPlayInfo() = default;
    AudioPlayInfo(engine::AudioSource& source, float delay);

    engine::Ref<engine::AudioSource> Source() const { return _source; }
    bool IsPlaying() const;
    void Stop() const;

private:
    engine::Ref<engine::AudioSource> _source;
    engine::AudioClipPtr _clip;
    double _finishAt = 0;
};

// What plays are filed under: an object's address, a number, a text or a type.
struct AudioKey : std::variant<const void*, int, std::string, std::type_index> {
    using variant::variant;
    // A literal would otherwise be taken for an address.
    AudioKey(const char* text) : variant(std::string(text)) {}
};

// The plays under way, by key.
class AudioPlayList {
public:
    void AddPlayDict(const AudioKey& key, AudioPlayInfo playInfo);
    // Forgets the plays that are over.
    void UpdatePlayDict();
    void StopAudio_All();
    void StopAudio_TargetKey(const AudioKey& key);

private:
    std::map<AudioKey, std::list<AudioPlayInfo>> _dict;
};

struct PlayOption3D {
    static const PlayOption3D Empty;
    static PlayOption3D GenerateDefaultOption() { return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500}; }

    // False with no source.
    bool ApplyOption(engine::AudioSource* source) const;
    bool operator==(const PlayOption3D& other) const;

    engine::Vector3 WorldPosition;
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    int Spread = 0;
    engine::AudioRolloffMode RolloffMode = engine::AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;
};

}  // namespace Varnolt::Core::Audio
