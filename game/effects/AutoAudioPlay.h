#pragma once

#include "engine/core/Behaviour.h"

// Plays the audio source of its object whenever the object becomes active, unless the effects
// channel is switched off; a clip that another effect started in the same frame is not started again.
class AutoAudioPlay final : public engine::Behaviour {
public:
    void OnEnable() override;
};
