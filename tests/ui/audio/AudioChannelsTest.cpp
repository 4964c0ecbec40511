/*
 * Tests the music, effect and voice channels of the audio manager against silent clips and an
 * audio system in Null mode. The fixture points the resources at a temporary folder and writes the
 * clips before a test creates the manager, because the manager starts its first track at once.
 * Volumes are checked both on the players and in the stored preferences, which is how state passes
 * from one manager to the next. Several tests stop the music by hand so that a later restart, or
 * its absence, can be seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/PlaySfxOnEnable.h"

using ui::AudioManager;

namespace {

// The channels over an assets folder of silent clips: the music tracks (2 s), "Audio/long" (1 s)
// and "Audio/short" (0.1 s).
struct AudioChannelsTest : ::testing::Test {
    testing_support::TempDir assets;
    // Read while the members are initialised, before the constructor body replaces the root, so
    // the destructor can put the old one back.
    std::filesystem::path previousRoot = engine::Resources::AssetsRoot();
    testing_support::TestEngine test{0.05};
    // Declared after the engine and so destroyed before it; the destructor must therefore take it
    // out of the engine first.
    engine::AudioSystem audio{engine::AudioSystem::Mode::Null};

    AudioChannelsTest() {
        engine::Resources::SetAssetsRoot(assets.Path());
        for (const std::string& track : AudioManager::GameMusic()) WriteClip(track, 2);
        WriteClip("Audio/long", 1);
        WriteClip("Audio/short", 0.1);
        test.engine().AddSystem(audio);
    }
    ~AudioChannelsTest() override {
        engine::Resources::SetAssetsRoot(previousRoot);
        test.engine().RemoveSystem(audio);
    }
    void WriteClip(const std::string& path, double seconds) const {
        const auto file = assets / "Resources" / (path + ".wav");
        // Opening an ofstream creates no folders, so they have to exist first.
        std::filesystem::create_directories(file.parent_path());
        // At 8000 samples per second, 0.1 s becomes 800 samples.
        const auto bytes = audio_test::SilentWav(8000, static_cast<int>(seconds * 8000));
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    static const std::string& MusicClipName(AudioManager& manager) {
        // Nothing is checked for null on the way, so the music source must already hold a clip.
        return manager.MusicPlayer->Source()->clip()->name();
    }
};

}  // namespace

TEST_F(AudioChannelsTest, EachChannelKeepsItsVolumeUnderItsOwnKey) {
    // Stored before the manager exists, because the players take their volume from the preferences
    // when they are created.
    engine::Prefs::SetFloat(AudioManager::SfxVolKey, 0);
    AudioManager& manager = AudioManager::EnsureCreated();
    EXPECT_FLOAT_EQ(manager.MusicPlayer->Vol(), 1) << "nothing stored: the default";
    EXPECT_FLOAT_EQ(manager.SfxPlayer->Vol(), 0);
    EXPECT_FLOAT_EQ(manager.SfxPlayer->Source()->volume(), 0);
    manager.VoicePlayer->SetVol(0.25f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioManager::VoiceVolKey, -1), 0.25f);
    // No volume is ever -1, so getting it back as the default shows that the key was not written.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioManager::MusicVolKey, -1), -1) << "the other keys are untouched";
    EXPECT_EQ(&AudioManager::EnsureCreated(), &manager);
    EXPECT_TRUE(manager.MusicPlayer->Source()->isPlaying()) << "the first track loops from the start";
}

TEST_F(AudioChannelsTest, AnEffectAskedForWhileAnotherPlaysIsDroppedAndASilentChannelStartsNothing) {
    AudioManager& manager = AudioManager::EnsureCreated();
    ui::AudioPlayer& sfx = *manager.SfxPlayer;
    sfx.Play("Audio/short");
    sfx.Play("Audio/long");
    // By 0.3 s the short clip of 0.1 s is over, while the long one of 1 s would still be heard if
    // it had replaced the short one or waited for it.
    test.StepSeconds(0.3);
    EXPECT_FALSE(sfx.Source()->isPlaying()) << "the long sound was dropped";
    sfx.Play("Audio/missing");
    EXPECT_FALSE(sfx.Source()->isPlaying());

    sfx.SetVol(0);
    auto* shown = engine::SceneObject::Create("tip");
    // The object is inactive while the component is added and given its clip; otherwise enabling
    // would happen before the clip is set.
    shown->SetActive(false);
    shown->AddComponent<ui::PlaySfxOnEnable>()->clip = "Audio/long";
    shown->SetActive(true);
    EXPECT_FALSE(sfx.Source()->isPlaying());
    sfx.SetVol(1);
    // The same object plays once the volume is back, so the silence before was due to the volume
    // and not to the clip.
    shown->SetActive(false);
    shown->SetActive(true);
    EXPECT_TRUE(sfx.Source()->isPlaying());
}

TEST_F(AudioChannelsTest, AVideoAdvertSilencesFullMusicAndRestartsItWithATrackOfTheList) {
    AudioManager& manager = AudioManager::EnsureCreated();
    manager.VideoPlayStart();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioManager::MusicVolKey, -1), 0);
    // Stopped by hand, so that playing after the cancel can only come from a restart.
    manager.MusicPlayer->Source()->Stop();
    manager.VideoPlayCancel();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioManager::MusicVolKey, -1), 1);
    EXPECT_TRUE(manager.MusicPlayer->Source()->isPlaying());
    EXPECT_NE(MusicClipName(manager).find("music"), std::string::npos) << MusicClipName(manager);
}

TEST_F(AudioChannelsTest, MusicBelowFullVolumeIsLeftAloneByAnAdvert) {
    AudioManager& manager = AudioManager::EnsureCreated();
    manager.MusicPlayer->SetVol(0.5f);
    // With the source stopped, a restart by the advert calls would show in the last check.
    manager.MusicPlayer->Source()->Stop();
    manager.VideoPlayStart();
    manager.VideoPlayCancel();
    EXPECT_FLOAT_EQ(manager.MusicPlayer->Vol(), 0.5f);
    EXPECT_FALSE(manager.MusicPlayer->Source()->isPlaying());
}

TEST_F(AudioChannelsTest, AGameEndedMidAdvertGetsItsMusicBackAtTheNextStart) {
    {
        AudioManager& manager = AudioManager::EnsureCreated();
        manager.VideoPlayStart();
        // The advert is never cancelled, so the stored volume is left at 0. The block ends the
        // reference along with the manager, and later lines cannot use it by mistake.
        engine::Destroy(manager.sceneObject());
        test.StepFrames(1);
    }
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioManager::MusicVolKey, -1), 0);
    AudioManager& next = AudioManager::EnsureCreated();
    test.StepFrames(1);
    EXPECT_FLOAT_EQ(next.MusicPlayer->Vol(), 1);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(AudioManager::MusicVolKey, -1), 1);
    // The marker goes once the volume is restored, so it does not outlive the advert it belongs
    // to.
    EXPECT_FALSE(engine::Prefs::HasKey(AudioManager::VideoMutedKey));
}

TEST_F(AudioChannelsTest, AnEmptyMusicListRestoresTheVolumeWithoutATrack) {
    AudioManager& manager = AudioManager::EnsureCreated();
    // With no track to choose from, the cancel must still bring the volume back and must not index
    // into the list.
    manager.MusicList.clear();
    manager.VideoPlayStart();
    manager.VideoPlayCancel();
    EXPECT_FLOAT_EQ(manager.MusicPlayer->Vol(), 1);
}
