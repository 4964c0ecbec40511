#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// A fly camera: the "Horizontal" and "Vertical" axes move the object along its own x and z axes
// each frame, at boostSpeed while left Shift is held.
class CameraFly : public engine::Behaviour {
public:
    void Update() override;

    float speed = 10;       // units per second
    float boostSpeed = 20;  // units per second with left Shift
};

}  // namespace foundation
