#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
public:
    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override { voices_.erase(voice); }
    [[nodiscard]] bool IsPlaying(int voice) const override { return voices_.contains(voice); }
    void SetVolume(int, float) override {}
    void Update(double now) override;

private:
    struct Voice {
        double end = 0;  // unscaled time the voice finishes (ignored when looping)
        double length = 0;
        bool loop = false;
        bool started = false;  // its clock starts at the first Update after Play
    };

    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine
