#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Returns a pooled effect to the effect pool `delay` seconds after it was taken out (real
// seconds with `ignoreTimeScale`, so it also expires while the game is paused).
class AutoDespawn final : public engine::Behaviour {
public:
    float delay = 5;
    bool ignoreTimeScale = false;

    void OnEnable() override;

private:
    engine::Routine Despawn();
};
