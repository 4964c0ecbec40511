#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace foundation {

// Turns its object at a constant rate about its own axes, on game time when timeScale, else on
// real time.
class Rotate : public engine::Behaviour {
public:
    void Update() override;

    engine::Vector3 eulerAngle;  // degrees per second
    bool timeScale = true;
};

}  // namespace foundation
