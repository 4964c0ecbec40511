#pragma once

#include "engine/core/Behaviour.h"

namespace Game {

// The marker that falls from a collected add-ball pickup (its Move component carries it down) and
// rests just above the floor until the launcher flies it home. Its object needs a trigger collider
// on a dynamic body (gravity scale 0) to meet the static floor.
class DropBall : public engine::Behaviour {
public:
    static constexpr float kRestHeight = 0.2f;  // above the floor's y

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Game
