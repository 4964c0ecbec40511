#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Put on a canvas, it lets the event system hit the graphics whose nearest canvas this is.
// A canvas without one (a nested canvas too) is passed through by the pointer.
class GraphicRaycaster final : public Behaviour {
public:
    GraphicRaycaster() { SetReceivesUpdates(false); }
    GraphicRaycaster(const GraphicRaycaster& other) : Behaviour(other) { SetReceivesUpdates(false); }
};

}  // namespace engine
