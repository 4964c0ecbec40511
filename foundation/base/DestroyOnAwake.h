#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"

namespace foundation {

// Destroys its scene object when it wakes: handles read none and lookups skip it at once; the
// engine frees it at the end of the frame.
class DestroyOnAwake : public engine::Behaviour {
public:
    void Awake() override { engine::Destroy(sceneObject()); }
};

}  // namespace foundation
