#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

// The age-rating badge: its background and its notice shown or hidden together.
class AgeTip final : public engine::Behaviour {
public:
    AgeTip() = default;
    AgeTip(const AgeTip& other) = default;

    engine::Ref<engine::SceneObject> BG;
    engine::Ref<engine::SceneObject> Tip;

    void ChangeBGAndTipActivity(bool active);
};
