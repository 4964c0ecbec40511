#pragma once

#include <memory>

namespace engine {

class AudioClip;

// Where sounds play. A voice is one playing sound on one channel; ids are never reused, so a
// finished voice reads as not playing even when its channel plays something else.
// Implementations:
// - MixerAudioBackend: SDL_mixer channels on the audio device.
// - NullAudioBackend: no sound; keeps each voice playing for its clip's length on the engine's
//   unscaled clock (looping voices until stopped), so play state reads as with a device.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts a clip at a volume of 0..1; returns the voice, or 0 (and an error logged) when it cannot play.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    [[nodiscard]] virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // Once a frame, with the engine's unscaled time in seconds.
    virtual void Update(double now) = 0;
};

}  // namespace engine
