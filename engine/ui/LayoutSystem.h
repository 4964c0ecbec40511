#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Places the root canvases on their cameras and lays out every layout controller, once a frame in
// the engine's layout step (after the game's code and the network, before drawing), so what is
// drawn and what the pointer hits next frame agree. Owned by the engine: Ensure() makes it for the
// running engine when the first canvas or layout controller is enabled.
class LayoutSystem final : public EngineSystem {
public:
    static LayoutSystem& Ensure();

    void OnLayout() override;
};

}  // namespace engine
