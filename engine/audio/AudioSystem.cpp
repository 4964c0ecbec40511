#include "engine/audio/AudioSystem.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

AudioSystem*& CurrentSystem() {
    static AudioSystem* current = nullptr;
    return current;
}

}  // namespace

AudioSystem::AudioSystem(Mode mode) : previous_(CurrentSystem()) {
    if (mode == Mode::Device) backend_ = MixerAudioBackend::Open();
    audible_ = backend_ != nullptr;
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    CurrentSystem() = this;
}

AudioSystem::~AudioSystem() {
    if (CurrentSystem() == this) CurrentSystem() = previous_;
}

AudioSystem* AudioSystem::Current() { return CurrentSystem(); }

void AudioSystem::OnPollEvents() { backend_->Update(Time::unscaledTime()); }

}  // namespace engine
