/*
 * Plays clips on one audio source at a volume that outlives the run. Awake has to come first, as
 * it finds the source and loads the volume that Play checks.
 */
#include "ui/audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "framework/resources/UResources.h"

namespace ui {

void AudioPlayer::Awake() {
    _source = GetComponent<engine::AudioSource>();
    if (!_source) _source = sceneObject()->AddComponent<engine::AudioSource>();
    // saveKey must already hold its final value here, since it is read only once for loading.
    _vol = engine::Prefs::HasKey(saveKey) ? engine::Prefs::GetFloat(saveKey, defalutVol) : defalutVol;
    _source->SetVolume(_vol);
}

void AudioPlayer::SetVol(float vol) {
    _vol = vol;
    if (_source) _source->SetVolume(vol);
    engine::Prefs::SetFloat(saveKey, vol);
}

void AudioPlayer::Play(const std::string& clipPath) {
    Play(framework::UResources::Load<engine::AudioClip>(clipPath));
}

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // Written as a negated comparison so that a negative or NaN volume is refused along with 0.
    if (!clip || !(_vol > 0) || !_source) return;
    if (_source->loop()) {
        _source->Stop();
        _source->SetClip(clip);
        _source->Play();
        return;
    }
    if (!_source->isPlaying()) _source->PlayOneShot(clip);
}

}  // namespace ui
