#pragma once

#include "engine/core/Behaviour.h"

// The design size of the play scene's camera, in world units; no behaviour.
class CameraFit final : public engine::Behaviour {
public:
    float devHeight = 19.2f;
    float devWidth = 10.8f;
};
