/*
 * Follows single plays on audio sources and files them by key. A handle keeps the source, the clip
 * it held when the handle was made and the game time at which the play is over, so the clip and
 * loop flag have to be set on the source first. AudioPlayList sweeps and stops plays through these
 * handles.
 */
#include "app/audio/audio_play.h"

#include <limits>
#include <tuple>

#include "engine/base/time.h"

namespace Varnolt::Core::Audio {
using namespace engine;

// A 3 second clip made at game time 10 with a delay of 1 is over at 14; a looping one has no end
// time.
AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay) : _source(source), _clip(source.Clip()) {
    if (_clip)
        _finishAt = source.Loop() ? std::numeric_limits<float>::max() : Time::GameTime() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
    return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() && Time::GameTime() <= _finishAt;
}

void AudioPlayInfo::Stop() const {
    if (!IsPlaying()) return;
    _source->Stop();
    // With the clip gone, other handles of this play also report that it is over.
    _source->SetClip(nullptr);
}

void AudioPlayList::AddPlayDict(const AudioKey& key, AudioPlayInfo playInfo) {
    const auto [entry, isNew] = _dict.try_emplace(key);
    entry->second.push_back(std::move(playInfo));
    if (!isNew) UpdatePlayDict();
}

void AudioPlayList::UpdatePlayDict() {
    for (auto& [key, plays] : _dict) plays.remove_if([](const AudioPlayInfo& play) { return !play.IsPlaying(); });
}

void AudioPlayList::StopAudio_All() {
    // The loop stays valid because stopping a key empties its list but leaves the key in the map.
    for (const auto& entry : _dict) StopAudio_TargetKey(entry.first);
}

void AudioPlayList::StopAudio_TargetKey(const AudioKey& key) {
    const auto found = _dict.find(key);
    if (found == _dict.end()) return;
    for (const AudioPlayInfo& play : found->second) play.Stop();
    found->second.clear();
}

const PlayOption3D PlayOption3D::Empty{};

bool PlayOption3D::ApplyOption(AudioSource* source) const {
    if (!source) return false;
    source->GetTransform().SetPosition(WorldPosition);
    source->spatialBlend = SpatialBlend;
    source->dopplerLevel = std::clamp(DopplerLevel, 0.0F, 5.0F);
    source->spread = static_cast<float>(std::clamp(Spread, 0, 360));
    source->rolloffMode = RolloffMode;
    source->minDistance = MinDistance;
    source->maxDistance = MaxDistance;
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    const auto exact = [](const PlayOption3D& o) {
        return std::tie(o.SpatialBlend, o.DopplerLevel, o.Spread, o.RolloffMode, o.MinDistance, o.MaxDistance);
    };
    // Positions match within a small distance; the other settings must be equal exactly.
    return Length(WorldPosition - other.WorldPosition) < 1e-5F && exact(*this) == exact(other);
}

}  // namespace Varnolt::Core::Audio
