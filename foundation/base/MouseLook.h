#pragma once

#include "engine/core/Behaviour.h"

namespace foundation {

// A free-look camera driven by the mouse axes each frame: yaw about the object's local up axis,
// pitch accumulated in rotationY and clamped to minimumY..maximumY. minimumX and maximumX are
// not applied.
class MouseLook : public engine::Behaviour {
public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    void Update() override;

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5;  // degrees per unit of "Mouse X"
    float sensitivityY = 5;  // degrees per unit of "Mouse Y"
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;  // degrees of pitch
    float maximumY = 60;
    float rotationY = 0;  // the accumulated pitch
};

}  // namespace foundation
