/*
 * Exercises AudioSource on top of an AudioSystem in Null mode, where play state follows the
 * engine's stepped clock, and then the mixer backend on its own. Sources take silent clips made in
 * memory, so only their lengths matter. The fixture registers the audio system with the engine
 * before a test body runs and removes it afterwards. One test leaves the system out to show what a
 * source does without it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace {

// The length becomes a whole number of samples at 8000 Hz: 0.25 s gives 2000.
std::shared_ptr<engine::AudioClip> Clip(double seconds, const char* name = "clip.wav") {
    return engine::AudioClip::FromMemory(audio_test::SilentWav(8000, static_cast<int>(seconds * 8000)), name);
}

// The system is a member of the fixture and is registered by reference, so it must be removed
// while both it and the engine are alive. The destructor body does that before the members are
// destroyed, audio first and then test.
struct AudioSourceTest : ::testing::Test {
    AudioSourceTest() { test.engine().AddSystem(audio); }
    ~AudioSourceTest() override { test.engine().RemoveSystem(audio); }

    engine::AudioSource* NewSource() {
        return engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
    }

    testing_support::TestEngine test{0.1};
    engine::AudioSystem audio{engine::AudioSystem::Mode::Null};
};

TEST_F(AudioSourceTest, NullBackendReportsPlayStateForTheClipsLength) {
    auto* source = NewSource();
    source->SetClip(Clip(0.25));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << "playing at once, in the same frame";
    test.StepFrames(3);  // the clip's clock starts at the next frame: 0.2 s in
    EXPECT_TRUE(source->isPlaying());
    // The fourth frame brings the clock to 0.3 s, past the 0.25 s clip.
    test.StepFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingPlaysUntilStopped) {
    auto* source = NewSource();
    source->SetClip(Clip(0.1));
    source->SetLoop(true);
    source->Play();
    // About 2 s of game time, many times the 0.1 s clip, so only looping can keep it playing.
    test.StepFrames(20);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingWithoutReplacingTheClip) {
    auto* source = NewSource();
    const auto own = Clip(5);
    source->SetClip(own);
    source->PlayOneShot(Clip(0.15, "hit.wav"));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), own);
    // Three frames put the one-shot 0.2 s in, past its 0.15 s. The source's own 5 s clip was never
    // started and does not count as playing.
    test.StepFrames(3);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(Clip(1));
    source->PlayOneShot(Clip(1));
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "Stop ends one-shots too";
}

TEST_F(AudioSourceTest, DisablingStopsWhileMuteKeepsPlaying) {
    auto* source = NewSource();
    source->SetClip(Clip(5));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    source->SetMute(true);
    // Volume is clamped to 1 at the top.
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1);
    EXPECT_TRUE(source->isPlaying()) << "muted sources keep playing";
}

TEST_F(AudioSourceTest, NothingToPlayIsHarmless) {
    auto* source = NewSource();
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceWithoutSystem, StaysSilent) {
    testing_support::TestEngine test;
    auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
    source->SetClip(Clip(1));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST(MixerAudioBackend, PlaysAndStopsOnMixerChannels) {
    // SDL reads this variable when audio is opened, so it must be set before Open. The dummy
    // driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = engine::MixerAudioBackend::Open();
    ASSERT_TRUE(backend);
    std::shared_ptr<const engine::AudioClip> clip = Clip(2);
    const int first = backend->Play(clip, 0.5f, false);
    const int second = backend->Play(clip, 1, true);
    // Handles of started sounds are positive because Play returns 0 on failure, as the broken clip
    // below shows.
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_TRUE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));
    backend->Stop(first);
    backend->Update(0);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(second));
    EXPECT_FALSE(backend->IsPlaying(12345));
    testing_support::LogCapture log;
    std::vector<std::uint8_t> broken = audio_test::SilentWav(8000, 10);
    // Byte 20 is the low byte of the format tag: 12 bytes of RIFF header, then 8 of chunk name and
    // size.
    broken[20] = 9;  // an unknown sample encoding
    const auto bad = engine::AudioClip::FromMemory(broken, "broken.wav");
    // Either layer may refuse the clip. If FromMemory already does, there is nothing to hand to
    // the backend.
    if (bad) {
        EXPECT_EQ(backend->Play(bad, 1, false), 0);
        EXPECT_TRUE(log.Contains("broken.wav", engine::LogLevel::Error));
    }
}

}  // namespace
