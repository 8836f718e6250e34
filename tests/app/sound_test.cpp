/*
 * Plays sound through a loopback mixer and judges it by the samples that come out, by the volumes
 * of the sources and by what the cache still holds. Each test begins after a first run of frames,
 * so that the manager from the "Sound" scene exists. Listen moves the game and the mixer forward
 * together; RunSeconds is used where only the state of the sources matters.
 */
#include "scenes/sound.h"
#include "app/audio/audio_manager.h"
#include "app/sound/sound_button.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {
using namespace engine;
using Varnolt::Core::Audio::AudioManager;
using Varnolt::Core::Audio::AudioPlayInfo;
using Varnolt::Core::Audio::CacheAudio;

class SoundTest : public EngineTest {
protected:
    void Configure(EngineConfig& config) override {
        config.catalog.scenes = {{"Sound", scenes::AddSoundManager}};
        // The fixture shares the mixer with the engine, which lets a test render the very output
        // that the game plays into.
        config.services.Provide(mixer);
    }
    void SetUp() override {
        EngineTest::SetUp();
        RunFrames();
    }

    // The loudest sample of the next stretch of play.
    float Listen(double seconds) {
        float peak = 0;
        // Every round pairs RunFrames with a sixtieth of a second of audio, so Listen(0.5) takes
        // 30 rounds. The samples are used up: a second call hears what comes next.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            for (float sample : mixer->Render(1.0 / 60)) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    // Looked up anew on each call, because a restart replaces the manager. It must exist, since
    // the result is dereferenced.
    static SoundManager& Sound() { return *SoundManager::Instance(); }

    static constexpr float kSilence = 1e-3F;
    std::shared_ptr<Mixer> mixer = Mixer::OpenLoopback();
};

TEST_F(SoundTest, AnEffectAskedTwiceAtOnceSoundsOnceAndAgainAfterItsCooldown) {
    Sound().PlaySFX("click");
    const float once = Listen(1);
    EXPECT_GT(once, 0.05);
    Sound().PlaySFX("click");
    Sound().PlaySFX("click");
    // Two copies started together would add up to a higher peak than the single click measured
    // before.
    EXPECT_NEAR(Listen(1), once, 0.02);
    Sound().PlaySFX("no such clip");
    EXPECT_LT(Listen(0.5), kSilence);
}

TEST_F(SoundTest, ASoundButtonIsHeardOnlyWhenItTakesTheClick) {
    auto& button = Spawn<Olvane::Content::Sound::SoundButton>();
    button.OnPointerClick({});
    EXPECT_GT(Listen(1), 0.05);
    button.SetInteractable(false);
    button.OnPointerClick({});
    EXPECT_LT(Listen(0.5), kSilence);
}

TEST_F(SoundTest, MusicRestsWhileTheAppIsAwayAndAMutedVolumeIsKept) {
    Sound().PlayBGM("bgm", true, true, 0);
    EXPECT_GT(Listen(1), 0.02);
    app->Pause();
    // The first 0.2 seconds after the pause are thrown away, so that a sound still dying down is
    // not measured. The mixer is rendered directly because Listen would run frames of the paused
    // game.
    mixer->Render(0.2);
    EXPECT_LT(std::ranges::max(mixer->Render(0.5)), kSilence);
    app->Resume(10);
    EXPECT_GT(Listen(1), 0.02);

    Sound().SetBGMVolume(0);
    Restart();
    Listen(0.2);
    // The volume is not set again after the restart, so silence here means that the 0 was stored.
    Sound().PlayBGM("bgm", true, true, 0);
    EXPECT_LT(Listen(1), kSilence);
}

TEST_F(SoundTest, NewMusicCrossFadesAndASecondManagerGivesWay) {
    const Ref<SoundManager> first = Sound();
    first->PlayBGM("bgm", true, true, 0);
    SceneManager::LoadScene("Sound");
    RunFrames();
    ASSERT_EQ(FindObjectsOfType<SoundManager>(), std::vector{first.Get()});

    first->PlayBGM("bgm", true, true, 0);
    RunSeconds(0.25);
    // The music's volume is 0.5 and the fade takes a second. After a quarter of it the new source
    // has 0.5 x 0.25 = 0.125 and the old one the remaining 0.375.
    EXPECT_NEAR(first->BGMAudioSource2->Volume(), 0.125, 0.02);
    EXPECT_NEAR(first->BGMAudioSource1->Volume(), 0.375, 0.02);
    RunSeconds(1);
    EXPECT_FALSE(first->BGMAudioSource1->IsPlaying());
    EXPECT_EQ(first->BGMAudioSource2->Volume(), 0.5);
}

TEST_F(SoundTest, TheEffectPoolNeverCutsOffAndStopsByKey) {
    // With two sources, the looping sound holds one and the click the other, so a third request
    // gets no source instead of cutting one off.
    AudioManager::Init(2);
    const AudioPlayInfo looping = AudioManager::PlaySFX("rain", "Sounds/click", 1, 1, true);
    const AudioPlayInfo once = AudioManager::PlaySFX("Sounds/click");
    EXPECT_FALSE(AudioManager::PlaySFX("Sounds/click").Source());
    EXPECT_TRUE(Logged("Need more SFX's Source"));

    // Long enough for the click to end and free its source. The missing clip below therefore fails
    // for its own sake and not for want of a source.
    RunSeconds(2);
    EXPECT_TRUE(looping.IsPlaying() && !once.IsPlaying());
    EXPECT_FALSE(AudioManager::PlaySFX("Sounds/none").IsPlaying());
    AudioManager::StopAudio_TargetKey(std::string("rain"));
    EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(SoundTest, APlayListSkipsWhatIsMissingAndEndsWhenItsClipsAreGone) {
    // The empty name and the missing clip are passed over, so the list starts with its third
    // entry.
    const auto source = AudioManager::PlayBGMList({"", "Sounds/none", "Sounds/click", "Sounds/bgm"}).Source();
    EXPECT_EQ(source->Clip()->Name(), "click");
    RunSeconds(2);
    EXPECT_EQ(source->Clip()->Name(), "bgm");

    AudioManager::ClearAudio_All();
    source->Stop();
    RunFrames(5);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(SoundTest, TheCacheDropsTheLeastPlayedButNeverWhatPlays) {
    CacheAudio cache(16, 8);
    auto& idle = Spawn<AudioSource>();
    auto& busy = Spawn<AudioSource>();
    const auto rare = cache.GetClipInfo("Sounds/click", false), common = cache.GetClipInfo("Sounds/popup_open", false),
               playing = cache.GetClipInfo("Sounds/bgm", false);
    // Three uses for this clip against one for the playing clip and none for the click, which
    // makes the click the first to go.
    for (int i = 0; i < 3; ++i) common->Chain(&idle);
    busy.SetClip(playing->Clip());
    busy.Play();
    playing->Chain(&busy);

    // Leaves two of the three clips. Asking for a dropped clip loads a new entry, so comparing
    // entries shows which ones stayed.
    cache.ClearAudio_BasedOnPriority(2);
    EXPECT_EQ(cache.GetClipInfo("Sounds/popup_open", false), common);
    EXPECT_NE(cache.GetClipInfo("Sounds/click", false), rare);
    // Even a limit of 0 leaves the clip that a source is playing.
    cache.ClearAudio_BasedOnPriority(0);
    EXPECT_EQ(cache.GetClipInfo("Sounds/bgm", false), playing);
}

}  // namespace
