#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace foundation {

// Moves its object at a constant speed in the object's own space, on game time.
class Move : public engine::Behaviour {
public:
    void Update() override;

    engine::Vector3 speed{0, 0, 10};  // units per second along the object's own axes
};

}  // namespace foundation
