/*
 * Keeps clips by resource path and makes room by dropping the least played among those that no
 * source is playing. Each ClipInfo counts its plays and lists the sources that were started with
 * it, and that list is swept before it is read or extended.
 */
#include "app/audio/cache_audio.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace Varnolt::Core::Audio {
using namespace engine;

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return _chain && !_chain->empty();
}

void ClipInfo::Chain(AudioSource* source) {
    if (!source) return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
    if (!_chain) return Log::Warning("[ClipInfo - Chain] Linked is null !");
    UpdateChain();
    _chain->emplace_back(source);
    ++_priority;
}

void ClipInfo::UpdateChain() {
    if (!_chain) return;
    // A source that was given another clip no longer counts as playing this one.
    _chain->remove_if(
        [this](const auto& source) { return !source || !source->IsPlaying() || source->Clip() != _clip; });
}

void ClipInfo::Finalized() {
    if (_clip) _clip->UnloadAudioData();
    _clip = nullptr;
    _priority = 0;
    // Whoever still shares this object now gets a warning from Chain, and HasValidChain gives
    // false.
    _chain.reset();
}

bool CacheAudio::Cache(const std::string& resourcePath, bool preloadData) {
    const auto known = _dict.find(resourcePath);
    const AudioClipPtr clip = known == _dict.end() ? Resources::LoadClip(resourcePath) : known->second->Clip();
    if (!clip) {
        Log::Warning("[CacheAudio - OnPreloadAudio] Clip(" + resourcePath + ") is null !");
        return false;
    }
    if (preloadData) clip->LoadAudioData();
    if (known != _dict.end()) return true;

    // Room is made before the new clip goes in: with limits of 64 and 32, the 63 clips held are
    // cut to 31, and the new one makes 32.
    if (std::ssize(_dict) >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    _dict[resourcePath] = std::make_shared<ClipInfo>(resourcePath, clip);
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(const std::string& resourcePath, bool preloadData) {
    if (Cache(resourcePath, preloadData)) return _dict[resourcePath];
    Log::Warning("[CacheAudio - GetClipInfo] Clip(" + resourcePath + ") is null !");
    return nullptr;
}

void CacheAudio::ClearAudio_All() {
    for (const auto& entry : _dict) entry.second->Finalized();
    _dict.clear();
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    // Sorted by play count, so the least played go first. Clips in use are not listed, so more
    // than the target may remain.
    std::multimap<unsigned, std::string> idleByPlays;
    for (const auto& [path, info] : _dict) {
        if (!info->HasValidChain()) idleByPlays.emplace(info->Priority(), path);
    }
    for (const auto& [plays, path] : idleByPlays) {
        if (std::ssize(_dict) <= targetRemaingCount) return;
        _dict.erase(path);
    }
}

}  // namespace Varnolt::Core::Audio
