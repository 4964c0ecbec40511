#pragma once

#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace engine {

// One camera's pass over the draw list, in output pixels: a world point (x, y) lands on pixel
// (x × scaleX + offsetX, y × scaleY + offsetY), top-left origin (scaleY is negative for y up).
struct RenderView {
    float scaleX = 1;
    float scaleY = -1;
    float offsetX = 0;
    float offsetY = 0;
    PixelRect viewport;               // drawing is cut to it
    bool clear = true;                // fill the viewport with the colour below first
    std::uint8_t clearColor[4] = {0, 0, 0, 255};
    std::uint32_t cullingMask = ~0u;  // bit n set: objects on layer n are drawn
};

}  // namespace engine
