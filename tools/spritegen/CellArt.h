#pragma once

#include <vector>

#include "tools/spritegen/Atlas.h"

namespace spritegen {

// Edge of every sprite of the "Cells" atlas, in pixels; one cell is one world unit.
inline constexpr int kCellPixels = 128;

// The numbered bricks in white for the colour ramp: "square", "triangle0", "triangle90",
// "triangle180", "triangle270" (the right angle at the bottom left, turned counter-clockwise by
// the number of degrees), "gravity_square", "gravity_triangle", "gravity_pentagon",
// "gravity_hexagon", "gravity_circle"; and the "bomb" in its own colours.
[[nodiscard]] std::vector<SpriteImage> BrickSprites();

}  // namespace spritegen
