#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// The start scene's player settings, applied when the component wakes: the frame rate the loop
// aims for and, when neverSleep, keeping the screen awake (otherwise the platform's setting stays).
class CommonPlayerSetting : public engine::Behaviour {
public:
    void Awake() override;

    int targetFrameRate = 60;  // frames per second
    bool neverSleep = true;
};

}  // namespace foundation
