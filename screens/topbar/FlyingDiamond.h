#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

// One diamond of a credit's burst: from its start it swings out and lands on the counter along
// two curves, placed at every physics step, and destroys itself 1.2 s of game time after it set
// off.
class FlyingDiamond final : public engine::Behaviour {
public:
    static constexpr float kFlightEnd = 0.4f;  // curve time of the landing
    static constexpr float kTimeScale = 3;     // seconds of game time per curve unit

    // Starts the flight from the object's position towards `target` (world).
    void Launch(engine::Vector3 target);
    void FixedUpdate() override;

private:
    engine::AnimationCurve x_, y_;
    double startTime_ = 0;  // game time of the start
    bool flying_ = false;
};
