#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;
class RectMask2D;

// One enabled graphic under a root canvas, with what its ancestors give it.
struct GraphicEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;    // the nearest canvas
    SortKey key;                 // the sorting canvas's layer and order, then hierarchy
    float alpha = 1;             // product of the canvas groups above
    bool blocksRaycasts = true;  // every canvas group above lets the pointer hit
    std::optional<Rect> clip;    // world rectangle of the masks above, if any
    RectMask2D* mask = nullptr;  // the nearest mask
};

// Visits the active objects under `root` depth-first in child order (the drawing order: a later
// graphic draws over an earlier one) and appends every enabled graphic. `hierarchy` numbers
// them on and is shared across the root canvases of one pass.
void CollectGraphics(Canvas& root, std::uint32_t& hierarchy, std::vector<GraphicEntry>& out);

}  // namespace engine
