#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

namespace ui {

// Plays a sound on the effects channel when its object is clicked.
class AutoAudioBtn final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::string AudioClipPath = "Audio/btndown";

    void OnPointerClick(engine::PointerEventData& event) override;
};

}  // namespace ui
