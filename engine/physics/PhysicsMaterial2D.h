#pragma once

namespace engine {

// Surface settings of a collider. Box2D mixes two touching surfaces as the larger bounciness and
// the geometric mean of the frictions, so a ball with bounciness 1 and friction 0 bounces off any
// surface without losing speed.
struct PhysicsMaterial2D {
    float bounciness = 0.0f;  // restitution, 0 (no bounce) to 1 (elastic)
    float friction = 0.4f;    // Coulomb friction, usually 0 to 1
};

}  // namespace engine
