/*
 * Plays a looping clip for a frame before this loopback mixer is provided, then expects sound from
 * it a frame later, so a playing source must join a mixer that comes late.
 */
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace {
using namespace engine;

using LateSpeakers = EngineTest;

TEST_F(LateSpeakers, ALoopThatBeganBeforeThemIsHeard) {
    auto& source = Spawn<AudioSource>();
    source.SetClip(Resources::LoadClip("Sounds/click"));
    source.SetLoop(true);
    source.Play();
    RunFrames();

    const auto mixer = Mixer::OpenLoopback();
    Static<Services>().Provide<Mixer>(mixer);
    RunFrames();
    EXPECT_GT(std::ranges::max(mixer->Render(1)), 0.05);
}

}  // namespace
