#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A component that draws an immediate-mode panel: while it is enabled on an active object, the
// running ImGuiLayer calls OnGUI once a frame, in hierarchy order, between the layer's frame
// start and end, so OnGUI calls the ImGui:: functions directly.
class GuiBehaviour : public Behaviour {
public:
    virtual void OnGUI() = 0;

protected:
    GuiBehaviour() = default;
    GuiBehaviour(const GuiBehaviour& other) = default;
};

}  // namespace engine
