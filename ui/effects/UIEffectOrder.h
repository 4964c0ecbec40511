#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace ui {

// Keeps the renderers under it (particles, meshes) sorted just above the nearest canvas above
// it: each takes the canvas's sorting layer and its order + addSortingOrder + its own order at
// creation. A canvas on its own object moves the same way. With `once` it works for one
// successful frame and then switches itself off.
class UIEffectOrder : public engine::Behaviour {
public:
    void Awake() override;
    void LateUpdate() override;
    void UpdateCanvas();

    int addSortingOrder = 1;
    bool once = true;
    engine::Ref<engine::Canvas> canvas;  // found every pass

private:
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<int> originSortOrder;
    engine::Ref<engine::Canvas> selfCanvas;
    int selfCanvasOriginOrder = 0;
};

}  // namespace ui
