#include "foundation/base/MathUtility.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace foundation {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

float Advance(float& timer, float time) {
    timer += engine::Time::deltaTime();
    return Mathf::Clamp01(timer / time);
}

float MoveAngleTowards(float from, float to, float maxDelta) {
    const float delta = Mathf::DeltaAngle(from, to);
    if (std::abs(delta) <= maxDelta) return to;
    return from + std::copysign(maxDelta, delta);
}

}  // namespace

Vector3 MathUtility::UniformLerp(Vector3 from, Vector3 to, float& timer, float time) {
    return Vector3::LerpUnclamped(from, to, Advance(timer, time));
}

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
    return Mathf::LerpUnclamped(from, to, Advance(timer, time));
}

Quaternion MathUtility::UniformLerp(Quaternion from, Quaternion to, float& timer, float time) {
    return Quaternion::Lerp(from, to, Advance(timer, time));
}

Vector3 MathUtility::MoveTowardsAngle(Vector3 from, Vector3 to, float t) {
    return {MoveAngleTowards(from.x, to.x, t), MoveAngleTowards(from.y, to.y, t),
            MoveAngleTowards(from.z, to.z, t)};
}

}  // namespace foundation
