#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"

namespace Varnolt::Core::Audio {

// A cached clip, how often it was played, and the sources that play it now.
class ClipInfo {
public:
    ClipInfo(std::string path, engine::AudioClipPtr clip) : _path(std::move(path)), _clip(std::move(clip)) {}

    const std::string& Path() const { return _path; }
    const engine::AudioClipPtr& Clip() const { return _clip; }
    unsigned Priority() const { return _priority; }
    bool HasValidChain();

    void Chain(engine::AudioSource* source);
    void UpdateChain();
    // Unloads the clip and leaves this unusable.
    void Finalized();

private:
    std::string _path;
    engine::AudioClipPtr _clip;
    unsigned _priority = 0;
    std::optional<std::list<engine::Ref<engine::AudioSource>>> _chain{std::in_place};
};

// Clips by resource path. When it fills up, the least played go.
class CacheAudio {
public:
    CacheAudio(int autoClearCondition, int autoClearTargetCount)
        : _autoClearCondition(std::max(16, autoClearCondition)),
          _autoClearTargetCount(std::max(8, autoClearTargetCount)) {}

    bool Cache(const std::string& resourcePath, bool preloadData);
    std::shared_ptr<ClipInfo> GetClipInfo(const std::string& resourcePath, bool preloadData);
    void ClearAudio_All();
    // Never removes a clip that is being played.
    void ClearAudio_BasedOnPriority(int targetRemaingCount);

private:
    std::map<std::string, std::shared_ptr<ClipInfo>> _dict;
    int _autoClearCondition, _autoClearTargetCount;
};

}  // namespace Varnolt::Core::Audio
