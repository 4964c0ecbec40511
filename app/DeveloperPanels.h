#pragma once

#include "engine/imgui/ImGuiLayer.h"

namespace engine {
class RenderSystem;
}

namespace app {

// The developer panels of --dev-panels: the panel layer over the game and a kept object carrying
// the cipher test panels and the frame counter. Made after the engine, gone before it.
class DeveloperPanels {
public:
    explicit DeveloperPanels(engine::RenderSystem& render);

private:
    engine::ImGuiLayer layer_;
};

}  // namespace app
