#pragma once

#include "engine/core/Behaviour.h"
#include "engine/imgui/IGuiPanel.h"

namespace ui {

// A developer panel with one "Toggle" button that greys the graphic on its object out and back.
class UIGreyTest : public engine::Behaviour, public engine::IGuiPanel {
public:
    void OnGUI() override;
};

}  // namespace ui
