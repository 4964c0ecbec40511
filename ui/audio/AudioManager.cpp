/*
 * Builds one kept object with child channels for music, effects and voice, then silences and
 * revives the music around video adverts. EnsureCreated wires the channels; VideoPlayStart and
 * VideoPlayCancel work as a pair through musicIsOn, while a stored marker carries the muted state
 * over to a later Start.
 */
#include "ui/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/prefs/Prefs.h"

namespace ui {
namespace {

AudioPlayer* AddChannel(engine::SceneObject* parent, const std::string& name, std::string_view key, bool loop) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    object->AddComponent<engine::AudioSource>()->SetLoop(loop);
    object->SetActive(false);  // the key is set before the channel reads its volume
    auto* player = object->AddComponent<AudioPlayer>();
    player->saveKey = std::string(key);
    object->SetActive(true);
    return player;
}

}  // namespace

const std::vector<std::string>& AudioManager::GameMusic() {
    static const std::vector<std::string> tracks{"Audio/music0", "Audio/music1", "Audio/music2"};
    return tracks;
}

AudioManager& AudioManager::EnsureCreated() {
    // A repeated call returns here, so the running track is not restarted.
    if (AudioManager* existing = Ins()) return *existing;
    engine::SceneObject* object = engine::SceneObject::Create("AudioManager");
    engine::DontDestroyOnLoad(object);
    AudioPlayer* music = AddChannel(object, "Music", MusicVolKey, true);
    AudioPlayer* sfx = AddChannel(object, "Sfx", SfxVolKey, false);
    AudioPlayer* voice = AddChannel(object, "Voice", VoiceVolKey, false);
    auto* manager = object->AddComponent<AudioManager>();
    manager->MusicPlayer = music;
    manager->SfxPlayer = sfx;
    manager->VoicePlayer = voice;
    manager->MusicList = GameMusic();
    if (!manager->MusicList.empty()) music->Play(manager->MusicList.front());
    return *manager;
}

void AudioManager::Start() {
    if (!engine::Prefs::HasKey(VideoMutedKey)) return;
    engine::Prefs::DeleteKey(VideoMutedKey);
    if (MusicPlayer) MusicPlayer->SetVol(1);
}

void AudioManager::VideoPlayStart() {
    // A music volume of 0.5 counts as not on, so the advert neither mutes it nor changes it
    // afterwards.
    musicIsOn = MusicPlayer && MusicPlayer->Vol() >= 1;
    if (!musicIsOn) return;
    // SetVol also stores the 0, so this marker is what tells an advert's mute from a player's own
    // choice of silence.
    engine::Prefs::SetInt(VideoMutedKey, 1);
    MusicPlayer->SetVol(0);
}

void AudioManager::VideoPlayCancel() {
    if (!musicIsOn) return;
    musicIsOn = false;
    engine::Prefs::DeleteKey(VideoMutedKey);
    // The volume must be back up before the track is requested, because a channel at volume 0
    // refuses to play.
    if (MusicPlayer) MusicPlayer->SetVol(1);
    PlayRandomMusic();
}

void AudioManager::PlayRandomMusic() {
    if (MusicList.empty() || !MusicPlayer) return;
    // With three tracks the index has to be 0, 1 or 2, so this relies on an exclusive upper bound.
    // The previous track can be drawn again.
    const int index = engine::Random::Range(0, static_cast<int>(MusicList.size()));
    MusicPlayer->Play(MusicList[static_cast<size_t>(index)]);
}

}  // namespace ui
