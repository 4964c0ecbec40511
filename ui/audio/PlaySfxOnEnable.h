#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace ui {

// Plays a sound on the effects channel whenever its object becomes active.
class PlaySfxOnEnable final : public engine::Behaviour {
public:
    std::string clip;

    void OnEnable() override;
};

}  // namespace ui
