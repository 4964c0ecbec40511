/*
 * Sets one coordinate from the camera's aspect once, on waking.
 */
#include "game/effects/BoundPositionFit.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

float BoundPositionFit::Fitted(float aspect) const {
    const float a = aspect * (value / baseRatio);
    // Magnitudes are compared so that negative values work too. With value 9 and ratio 0.5625,
    // aspect 0.5 gives 8, while 0.75 gives 12 and is held at 9.
    return std::abs(a) > std::abs(value) ? value : a;
}

void BoundPositionFit::Awake() {
    const engine::Camera* camera = engine::Camera::main();
    const float a = Fitted(camera ? camera->aspect() : baseRatio);
    const engine::Vector3 at = transform()->position();
    transform()->SetPosition(dir == Dir::X ? engine::Vector3{a, at.y, 0} : engine::Vector3{at.x, a, 0});
}
