#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// Owns the audio backend and advances it once a frame (OnPollEvents, on unscaled time).
// AudioSource plays through the newest live system; without one, sources stay silent and report
// nothing playing.
//
//   engine::AudioSystem audio(engine::AudioSystem::Mode::Device);  // falls back to null without a device
//   engine.AddSystem(audio);
class AudioSystem final : public EngineSystem {
public:
    enum class Mode { Device, Null };

    explicit AudioSystem(Mode mode);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void OnPollEvents() override;

    [[nodiscard]] AudioBackend& backend() { return *backend_; }
    // True when sound reaches a device.
    [[nodiscard]] bool audible() const { return audible_; }
    [[nodiscard]] static AudioSystem* Current();

private:
    std::unique_ptr<AudioBackend> backend_;
    bool audible_ = false;
    AudioSystem* previous_;
};

}  // namespace engine
