#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace foundation {

// Interpolation helpers timed by frames.
struct MathUtility {
    // Adds the frame's scaled time to `timer`, then interpolates from `from` to `to` at
    // timer / time, clamped to 0..1. Call once a frame with the same timer.
    static engine::Vector3 UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer, float time);
    static float UniformLerp(float from, float to, float& timer, float time);
    // The quaternions interpolated linearly, then normalised.
    static engine::Quaternion UniformLerp(engine::Quaternion from, engine::Quaternion to, float& timer,
                                          float time);

    // Each Euler angle moved toward its target the shorter way by at most t degrees; an axis
    // within t of its target takes the target exactly.
    [[nodiscard]] static engine::Vector3 MoveTowardsAngle(engine::Vector3 from, engine::Vector3 to, float t);

    MathUtility() = delete;
};

}  // namespace foundation
