#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/base/Singleton.h"
#include "ui/audio/AudioPlayer.h"

namespace ui {

// The three audio channels and the music list. The music is silenced while a video advert plays
// and comes back with a random track afterwards.
class AudioManager final : public foundation::Singleton<AudioManager> {
public:
    // Stored volume keys of the channels.
    static constexpr std::string_view MusicVolKey = "MusicVol";
    static constexpr std::string_view SfxVolKey = "SfxVol";
    static constexpr std::string_view VoiceVolKey = "VoiceVol";
    // Set while the music is muted for a video advert; a start that finds it restores the music.
    static constexpr std::string_view VideoMutedKey = "MusicMutedForVideo";

    // The game's music tracks.
    [[nodiscard]] static const std::vector<std::string>& GameMusic();
    // The kept "AudioManager" object with its three channels, the game's music list and the first
    // track looping on the music channel; the existing one when there is one.
    static AudioManager& EnsureCreated();

    engine::Ref<AudioPlayer> MusicPlayer;
    engine::Ref<AudioPlayer> SfxPlayer;
    engine::Ref<AudioPlayer> VoicePlayer;
    std::vector<std::string> MusicList;

    // Restores a music volume left at 0 by an advert the game did not see the end of.
    void Start() override;

    // Before a video advert: a music channel at full volume is set to 0 and remembered.
    void VideoPlayStart();
    // After it, finished or not: the remembered music comes back at full volume with a random track.
    void VideoPlayCancel();
    // A random track of the list on the music channel; nothing with an empty list.
    void PlayRandomMusic();
    [[nodiscard]] bool MusicIsOn() const { return musicIsOn; }

private:
    bool musicIsOn = false;
};

}  // namespace ui
