#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

// A picture-only ball (the extra-ball tip shows these); no physics.
class DisplayBall : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sp;

};

}  // namespace Game
