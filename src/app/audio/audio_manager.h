#pragma once

#include <string>
#include <vector>

#include "app/audio/audio_play.h"
#include "app/audio/cache_audio.h"

namespace Varnolt::Core::Audio {

// A clip in hand, or the resource path of one to take from the cache.
using ClipOrPath = std::variant<engine::AudioClipPtr, std::string>;

// The framework's audio service: one music source, a pool of effect sources and a clip cache. The game's own sounds go
// through SoundManager instead. A play that fails gives the empty handle.
class AudioManager : public engine::Component {
public:
    // Only the first call acts; any other operation makes it with these defaults.
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);

    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);
    static bool IsPlayingBGM();

    static bool CacheAudio(const std::string& resourcePath, bool preloadData);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    // The music always starts from its beginning, with or without `force`.
    static AudioPlayInfo PlayBGM(const ClipOrPath& clip, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePath, float volume = 1, float pitch = 1,
                                     bool loop = true);
    static void StopBGMList();

    // With every source busy nothing plays: no effect is cut off.
    static AudioPlayInfo PlaySFX(const ClipOrPath& clip, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, const PlayOption3D& option3D = PlayOption3D::Empty);
    static AudioPlayInfo PlaySFX(const AudioKey& key, const ClipOrPath& clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0,
                                 const PlayOption3D& option3D = PlayOption3D::Empty);

    static void StopAudio_All();
    static void StopAudio_TargetKey(const AudioKey& key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(engine::Vector3 worldPosition);
    static void SetListener_AutoPositioning(engine::Ref<engine::Transform> target);

    AudioManager(int autoClearCondition, int autoClearTargetCount)
        : _cachedAudio(autoClearCondition, autoClearTargetCount) {}

private:
    struct Playback {
        float volume, pitch;
        bool loop;
        float delay;
    };
    struct FoundClip {
        engine::AudioClipPtr clip;
        std::shared_ptr<ClipInfo> cached;
    };

    static AudioManager& Instance();
    static bool StartSource(engine::AudioSource* source, const engine::AudioClipPtr& clip, const Playback& playback);

    FoundClip Find(const ClipOrPath& clip);
    engine::AudioSource* GetSource();
    AudioPlayInfo Play(const AudioKey& key, engine::AudioSource* source, const FoundClip& found,
                       const Playback& playback);
    engine::Routine CoroutinePlayBGMList(std::vector<std::string> paths, float volume, float pitch, bool loop);
    engine::Routine CoroutineListener_AutoPositioning(engine::Ref<engine::Transform> target);

    engine::Ref<engine::AudioListener> _listener;
    engine::Ref<engine::AudioSource> _bgm;
    std::vector<engine::Ref<engine::AudioSource>> _sfxPool;
    Audio::CacheAudio _cachedAudio;
    AudioPlayList _playList;
    engine::Fresh<engine::RoutineHandle> _coroutinePlayBGMList, _coroutineListenerAutoPositioning;
    int _lastPlayedIndex = -1;
};

}  // namespace Varnolt::Core::Audio
