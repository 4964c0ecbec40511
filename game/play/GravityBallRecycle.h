#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game {

// A trigger zone of the Gravity playfield: a ball entering it is put back at one of the first two
// fire points, drawn at random; its velocity is kept.
class GravityBallRecycle : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> fireppoints;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Game
