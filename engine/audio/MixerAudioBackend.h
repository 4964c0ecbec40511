#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// SDL_mixer on the audio device: each voice takes a free mixer channel. Clips are decoded on
// first play and kept while anyone holds the clip or a channel still plays it.
class MixerAudioBackend final : public AudioBackend {
public:
    // nullptr (and a warning logged) when no audio device can be opened.
    [[nodiscard]] static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    [[nodiscard]] bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void Update(double now) override;

private:
    struct Decoded {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioBackend() = default;
    [[nodiscard]] int ChannelOf(int voice) const;

    std::map<const AudioClip*, Decoded> decoded_;
    std::vector<int> channelVoice_;  // the voice each channel plays (0: none)
    int nextVoice_ = 1;
};

}  // namespace engine
