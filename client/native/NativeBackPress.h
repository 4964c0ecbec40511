#pragma once

#include "engine/core/Behaviour.h"

// Turns the back key (Escape) into the host's "quit": when the key is released in a frame, the
// live client root's bridge asks the host to quit. Added to a scene object by whoever wants it.
class NativeBackPress final : public engine::Behaviour {
public:
    void Update() override;
};
