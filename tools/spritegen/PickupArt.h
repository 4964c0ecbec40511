#pragma once

#include <vector>

#include "tools/spritegen/Atlas.h"

namespace spritegen {

// The pickups of the "Cells" atlas in their own colours, each a glowing ring around a white
// sign: "add_ball", "add_diamond", "clear_row", "clear_column", "x_breaker"; and the bare gem
// "diamond" used wherever a diamond is shown.
[[nodiscard]] std::vector<SpriteImage> PickupSprites();

// Paints the gem, `scale` times its 1-pixel design size, centred on `centre`.
void PaintGem(Canvas& canvas, Point centre, double scale);

}  // namespace spritegen
