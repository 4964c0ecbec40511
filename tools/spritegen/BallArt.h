#pragma once

#include <vector>

#include "tools/spritegen/Atlas.h"

namespace spritegen {

// Edge of a ball skin in pixels and pixels per world unit of the "Balls" atlas (a skin is a
// quarter unit across before the game's ball scale).
inline constexpr int kBallPixels = 64;
inline constexpr double kBallPixelsPerUnit = 256;

// The ball skins of the "Balls" atlas, named by their index in decimal: "0" (white, the one
// everybody owns) to "7".
[[nodiscard]] std::vector<SpriteImage> BallSprites();

}  // namespace spritegen
