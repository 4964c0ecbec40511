#pragma once

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::physics_detail {

inline constexpr float kRadiansToDegrees = 57.29577951308232f;
inline constexpr float kDegreesToRadians = 0.017453292519943295f;

[[nodiscard]] inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
[[nodiscard]] inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// The angle in radians of a rotation about the z axis (the only one a 2D body has).
[[nodiscard]] inline float PlanarAngle(Quaternion rotation) {
    const Vector3 right = rotation * Vector3::Right();
    return std::atan2(right.y, right.x);
}

// A transform's world pose in the plane, as Box2D takes it.
[[nodiscard]] inline b2Transform PlanarPose(const Transform& transform) {
    return b2Transform(ToB2(transform.position().ToVector2()), b2Rot(PlanarAngle(transform.rotation())));
}

// The collider that made a fixture (every fixture of the engine carries one).
[[nodiscard]] inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

[[nodiscard]] inline b2BodyType ToB2Type(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace engine::physics_detail
