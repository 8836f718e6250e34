/*
 * Plays music on one source and effects on a pool of sources, all children of a single object that
 * Init creates. The public calls go through Instance, which creates the manager if needed. PlayBGM
 * and PlaySFX look up the clip, choose a source and meet in Play, which starts it and files it in
 * the play list under a key, by which it can be stopped later. Music lists and the moving listener
 * run as coroutines, and each is stopped before another of its kind takes over.
 */
#include "app/audio/audio_manager.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/key_value_store.h"

namespace Varnolt::Core::Audio {
using namespace engine;

namespace {

constexpr std::string_view kMuteMusicKey = "IsMuteBGM";
constexpr std::string_view kMuteEffectsKey = "IsMuteSFX";

// The key for plays that name none: music, music lists and plain effects all share it.
AudioKey DefaultKey() {
    return std::type_index(typeid(AudioManager));
}

}  // namespace

// Does nothing once the manager exists. Since Instance calls it with the defaults, a call with
// other counts has to come before the first use of the manager.
void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    auto& _instance = Static<Ref<AudioManager>>();
    if (_instance) return;
    GameObject& object = GameObject::Create("AudioManager");
    _instance = object.AddComponent<AudioManager>(autoClearCondition, autoClearTargetCount);
    _instance->_listener = object.AddChild("Listener").AddComponent<AudioListener>();
    _instance->_bgm = object.AddChild("BGM").AddComponent<AudioSource>();
    _instance->_bgm->priority = 200;
    // New sources start with the stored mute setting, so the player's choice holds from the first
    // sound.
    _instance->_bgm->SetMute(IsMuteBGM());
    GameObject& pool = object.AddChild("SFXPool");
    for (int i = 0; i < sfxPoolingCount; ++i) {
        auto& source = pool.AddChild(Format("SFX_{:02}", i)).AddComponent<AudioSource>();
        source.SetMute(IsMuteSFX());
        _instance->_sfxPool.emplace_back(source);
    }
    DontDestroyOnLoad(object);
}

AudioManager& AudioManager::Instance() {
    Init();
    return *Static<Ref<AudioManager>>();
}

bool AudioManager::IsMuteBGM() {
    // A stored value other than 1 reads as not muted.
    return Preferences().GetInt(kMuteMusicKey) == 1;
}

void AudioManager::SetIsMuteBGM(bool mute) {
    // Stored first: if the next line has to create the manager, Init already reads the new value.
    Preferences().SetBool(kMuteMusicKey, mute);
    if (Instance()._bgm) Instance()._bgm->SetMute(mute);
}

bool AudioManager::IsMuteSFX() {
    return Preferences().GetInt(kMuteEffectsKey) == 1;
}

void AudioManager::SetIsMuteSFX(bool mute) {
    Preferences().SetBool(kMuteEffectsKey, mute);
    // Goes through the whole pool, including idle sources, since a later effect may be given any
    // of them.
    for (const auto& source : Instance()._sfxPool) {
        if (source) source->SetMute(mute);
    }
}

bool AudioManager::IsPlayingBGM() {
    return Instance()._bgm && Instance()._bgm->IsPlaying();
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
    // Playback ends before the cache lets go of the clips.
    StopAudio_All();
    Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

AudioPlayInfo AudioManager::PlayBGM(const ClipOrPath& clip, float volume, float pitch, bool loop, float delay,
                                    bool /*force*/) {
    // A list left running would take the end of this clip for the end of its own and start its
    // next one.
    StopBGMList();
    AudioManager& self = Instance();
    return self.Play(DefaultKey(), self._bgm.Get(), self.Find(clip), {volume, pitch, loop, delay});
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePath, float volume, float pitch, bool loop) {
    AudioManager& self = Instance();
    // Only the old list's coroutine is stopped here; its clip may sound on until the new list sets
    // another.
    self.StopCoroutine(self._coroutinePlayBGMList);
    if (!self._bgm) return {};
    self._coroutinePlayBGMList =
        self.StartCoroutine(self.CoroutinePlayBGMList(std::move(resourcePath), volume, pitch, loop));
    AudioPlayInfo play(*self._bgm, 0);
    self._playList.AddPlayDict(DefaultKey(), play);
    return play;
}

Routine AudioManager::CoroutinePlayBGMList(std::vector<std::string> paths, float volume, float pitch, bool loop) {
    std::vector<std::shared_ptr<ClipInfo>> clips;
    for (const std::string& path : paths) {
        // Empty paths and clips that cannot be had are left out, and the list plays the rest.
        if (auto cached = path.empty() ? nullptr : _cachedAudio.GetClipInfo(path, false)) clips.push_back(cached);
    }
    // A whole round in which nothing starts ends the list: clearing the cache takes its clips away.
    for (bool again = true; std::exchange(again, false);) {
        for (const auto& cached : clips) {
            // Each clip is played without looping, or the wait below would not end; loop repeats
            // the whole list instead.
            if (!StartSource(_bgm.Get(), cached->Clip(), {volume, pitch, false, 0})) continue;
            // Set only after a clip has started. A looping round in which none did would come back
            // here without a yield and hang the frame.
            again = loop;
            co_yield Until([] { return !IsPlayingBGM(); });
            co_yield NextFrame{};
        }
    }
}

void AudioManager::StopBGMList() {
    AudioManager& self = Instance();
    // The coroutine has to go as well: to it, a silent source means that the next clip is due.
    self.StopCoroutine(self._coroutinePlayBGMList);
    if (self._bgm) self._bgm->Stop();
}

AudioPlayInfo AudioManager::PlaySFX(const ClipOrPath& clip, float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
    return PlaySFX(DefaultKey(), clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, const ClipOrPath& clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
    AudioManager& self = Instance();
    const FoundClip found = self.Find(clip);
    // Without a clip no source is looked for, which spares the search and its warning about a full
    // pool.
    AudioSource* source = found.clip ? self.GetSource() : nullptr;
    (option3D == PlayOption3D::Empty ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
    return self.Play(key, source, found, {volume, pitch, loop, delay});
}

AudioManager::FoundClip AudioManager::Find(const ClipOrPath& clip) {
    // A clip handed over directly has no cache entry, so Play has nothing to chain for it.
    if (const auto* inHand = std::get_if<AudioClipPtr>(&clip)) return {*inHand, nullptr};
    const auto cached = _cachedAudio.GetClipInfo(std::get<std::string>(clip), false);
    return {cached ? cached->Clip() : nullptr, cached};
}

AudioSource* AudioManager::GetSource() {
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        // The search starts after the source used last and wraps round. With 4 sources and 2 used
        // last, it tries 3, 0, 1 and 2, so 2 is reused only if the others are busy or gone. An
        // empty pool skips the loop, and with it a division by 0.
        const int index = (_lastPlayedIndex + step) % count;
        if (!_sfxPool[index] || _sfxPool[index]->IsPlaying()) continue;
        _lastPlayedIndex = index;
        return _sfxPool[index].Get();
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

bool AudioManager::StartSource(AudioSource* source, const AudioClipPtr& clip, const Playback& playback) {
    // Checked before anything is set, so a failed start leaves the source as it was.
    if (!source || !clip) return false;
    source->SetClip(clip);
    source->SetVolume(playback.volume);
    source->SetPitch(playback.pitch);
    source->SetLoop(playback.loop);
    source->PlayDelayed(playback.delay);
    return true;
}

AudioPlayInfo AudioManager::Play(const AudioKey& key, AudioSource* source, const FoundClip& found,
                                 const Playback& playback) {
    // A play that did not start gives an empty info and stays out of the play list.
    if (!StartSource(source, found.clip, playback)) return {};
    if (found.cached) found.cached->Chain(source);
    AudioPlayInfo play(*source, playback.delay);
    _playList.AddPlayDict(key, play);
    return play;
}

void AudioManager::StopAudio_All() {
    Instance()._playList.StopAudio_All();
}

void AudioManager::StopAudio_TargetKey(const AudioKey& key) {
    Instance()._playList.StopAudio_TargetKey(key);
}

void AudioManager::SetListener_Position(Vector3 worldPosition) {
    if (Instance()._listener) Instance()._listener->GetTransform().SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(Ref<Transform> target) {
    AudioManager& self = Instance();
    // Two followers at once would drag the listener back and forth between their targets.
    self.StopCoroutine(self._coroutineListenerAutoPositioning);
    self._coroutineListenerAutoPositioning =
        self.StartCoroutine(self.CoroutineListener_AutoPositioning(std::move(target)));
}

Routine AudioManager::CoroutineListener_AutoPositioning(Ref<Transform> target) {
    if (!_listener || !target) {
        Log::Warning(Format("[AudioManager - CoroutineListener_AutoPositioning] {} is null !",
                            _listener ? "Target" : "Listener"));
    }
    // Both are checked again each frame, as either may be destroyed between two. A null target
    // ends the coroutine at once, after the warning, and the listener stays where it was.
    while (_listener && target) {
        SetListener_Position(target->Position());
        co_yield NextFrame{};
    }
}

}  // namespace Varnolt::Core::Audio
