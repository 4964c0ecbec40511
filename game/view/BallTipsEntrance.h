#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Game {

// The entrance of the count-in tip: it pops in, holds a moment, sends the balls off
// (BallTips::DoMoveToPlayer) and removes the tip once the last ball has landed.
class BallTipsEntrance final : public engine::Behaviour {
public:
    float popSeconds = 0.3f;
    float holdSeconds = 0.5f;

    void Start() override;

private:
    engine::Routine Play();
};

}  // namespace Game
