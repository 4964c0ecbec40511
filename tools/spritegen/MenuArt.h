#pragma once

#include <vector>

#include "tools/spritegen/Atlas.h"

namespace spritegen {

// Pixels per world unit of the "Menu" atlas (interface pictures, drawn at their pixel size).
inline constexpr double kMenuPixelsPerUnit = 100;

// The pieces of the menu screens: "tile" (a bevelled level tile, white, sliced), "tile_special"
// (the tile of every fifth level, an octagon, white), "lock", "star" (gold), "star_slot" (the
// empty place of a star), "panel" (rounded card, white, sliced), "pill" (a button, white,
// sliced), "coin", "video" (the mark of a video button), "play" (a start arrow, white), and the
// marks of the shop, settings and sign-in buttons, "cart", "gear" and "gift" (white).
[[nodiscard]] std::vector<SpriteImage> MenuSprites();

}  // namespace spritegen
