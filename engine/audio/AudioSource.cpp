#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

AudioBackend* Backend() {
    AudioSystem* system = AudioSystem::Current();
    return system ? &system->backend() : nullptr;
}

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip_(other.clip_), volume_(other.volume_), loop_(other.loop_), mute_(other.mute_) {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->Stop(voice_);
    voice_ = clip_ ? backend->Play(clip_, EffectiveVolume(), loop_) : 0;
}

void AudioSource::Stop() {
    AudioBackend* backend = Backend();
    if (backend) {
        if (voice_) backend->Stop(voice_);
        for (const OneShot& shot : oneShots_) backend->Stop(shot.voice);
    }
    voice_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    AudioBackend* backend = Backend();
    if (!backend || !clip) return;
    std::erase_if(oneShots_, [backend](const OneShot& shot) { return !backend->IsPlaying(shot.voice); });
    const int voice = backend->Play(clip, EffectiveVolume(volumeScale), false);
    if (voice) oneShots_.push_back({voice, volumeScale});
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = Backend();
    if (!backend) return false;
    if (voice_ && backend->IsPlaying(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [backend](const OneShot& shot) { return backend->IsPlaying(shot.voice); });
}

void AudioSource::ApplyVolume() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->SetVolume(voice_, EffectiveVolume());
    for (const OneShot& shot : oneShots_) backend->SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

}  // namespace engine
