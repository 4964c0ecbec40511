#pragma once

#include "engine/math/Vector2.h"
#include "ui/effects/SimpleImageEffect.h"

namespace ui {

// Moves each corner of a simple image by its own offset (canvas units).
class ClipImageByMoveVert : public SimpleImageEffect {
public:
    engine::Vector2 LT;
    engine::Vector2 LB;
    engine::Vector2 RT;
    engine::Vector2 RB;

protected:
    void ModifySimple(engine::UIMesh& mesh) override;
};

}  // namespace ui
