#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/play/SwipeEvent.h"

namespace Game {

// The aim events the touch input raises and the launcher listens to.
struct AimEvents {
    // The pointer's world position at a valid press.
    static inline SwipeEvent<engine::Vector3> OnSwipeStarted;
    // The first hit of a ball-sized circle cast from the launcher towards the pointer.
    static inline SwipeEvent<engine::RaycastHit2D> OnSwipe;
    // The release point minus the launcher's position, z = 0.
    static inline SwipeEvent<engine::Vector3> OnSwipeEnded;
};

}  // namespace Game
