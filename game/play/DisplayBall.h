#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/ReferenceRemapper.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

// A picture-only ball (the extra-ball tip shows these); no physics.
class DisplayBall : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> sp;

    void RemapReferences(engine::ReferenceRemapper& remapper) override { remapper.Remap(sp); }
};

}  // namespace Game
