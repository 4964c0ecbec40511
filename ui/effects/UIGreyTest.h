#pragma once

#include "engine/imgui/GuiBehaviour.h"

namespace ui {

// A developer panel with one "Toggle" button that greys the graphic on its object out and back.
class UIGreyTest : public engine::GuiBehaviour {
public:
    void OnGUI() override;
};

}  // namespace ui
