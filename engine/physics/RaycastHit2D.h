#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// The result of a ray or circle cast. An empty hit (nothing was hit) has no collider, point (0, 0)
// and normal (0, 0), and reads as false.
struct RaycastHit2D {
    Ref<Collider2D> collider;  // the collider hit; reads as none once it is destroyed
    Vector2 point;             // where the surface was hit, in world space
    Vector2 normal;            // surface normal at the point, towards the caster
    float distance = 0;        // how far the ray or circle travelled to the hit
    float fraction = 0;        // distance as a fraction of the cast's length

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
