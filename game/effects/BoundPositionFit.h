#pragma once

#include "engine/core/Behaviour.h"

// Places its object on one axis at `value` scaled by the camera's aspect over the design aspect:
// on screens narrower than 9:16 the coordinate shrinks in proportion, on wider ones it stays.
class BoundPositionFit final : public engine::Behaviour {
public:
    enum class Dir { X = 0, Y = 1 };

    float baseRatio = 0.5625f;
    Dir dir = Dir::Y;
    float value = 0;

    void Awake() override;
    // The coordinate at a camera aspect.
    [[nodiscard]] float Fitted(float aspect) const;
};
