#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace foundation {

// Destroys its scene object `delay` seconds after it starts: on real time when ignoreTimeScale,
// else on game time (a paused game holds it).
class AutoDestroy : public engine::Behaviour {
public:
    void Start() override;

    float delay = 5;  // seconds
    bool ignoreTimeScale = false;

private:
    engine::Routine DestroyAfterDelay();
};

}  // namespace foundation
