#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Objects.h"

namespace foundation {

// Keeps its scene object (the root of its tree) through later scene loads, from when it wakes.
class DontDestroyThis : public engine::Behaviour {
public:
    void Awake() override { engine::DontDestroyOnLoad(sceneObject()); }
};

}  // namespace foundation
