#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;

// Plays clips on the live AudioSystem's mixer channels. The source's own clip plays with Play
// (looping when `loop`); PlayOneShot plays another clip once beside it without replacing it.
// isPlaying covers both. Volume and mute apply at once to everything the source plays.
// A source stops when it is disabled or destroyed. Copies share the clip and play nothing.
//
//   auto* music = object->AddComponent<engine::AudioSource>();
//   music->SetClip(engine::AudioClip::Load(path));
//   music->SetLoop(true);
//   music->Play();
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    [[nodiscard]] float volume() const { return volume_; }
    // 0..1; values outside are clamped.
    void SetVolume(float volume);
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Restarts the source's clip (nothing without a clip or an audio system).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays `clip` once at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    [[nodiscard]] bool isPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    struct OneShot {
        int voice = 0;
        float volumeScale = 1;
    };

    [[nodiscard]] float EffectiveVolume(float scale = 1) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolume();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    int voice_ = 0;                  // the clip's voice, 0 when none
    std::vector<OneShot> oneShots_;  // voices of one-shots, pruned when they finish
};

}  // namespace engine
