#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ui {

// Moves the hole of the QuadMask on its object every frame: a square of side `radius` pixels
// on the mouse, or `worldSize` pixels on `worldPos` when not following the mouse.
class QuadMaskTest : public engine::Behaviour {
public:
    void Update() override;

    bool followMouse = true;
    float radius = 50;
    engine::Vector3 worldPos;
    engine::Vector2 worldSize{100, 100};
};

// Moves the hole of the last dark hole every frame: a square of side `radius` pixels on the mouse.
class DarkHoleTest : public engine::Behaviour {
public:
    void Update() override;

    float radius = 50;
};

}  // namespace ui
