#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace Brantix::Utils {

// A linear move of an object after a delay (scaled time), run by the first behaviour on the
// object; nothing without one. A time of 0 or less places it at the end at once.
struct SimpleTween {
    static void DOMove(engine::SceneObject& target, engine::Vector3 startPosition, engine::Vector3 endposition,
                       float time, float delay);
};

}  // namespace Brantix::Utils
