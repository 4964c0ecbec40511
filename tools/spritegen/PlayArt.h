#pragma once

#include <vector>

#include "tools/spritegen/Atlas.h"

namespace spritegen {

// Pixels per world unit of the "Play" atlas.
inline constexpr double kPlayPixelsPerUnit = 128;

// The small pieces of the play field: "dot" (trajectory dot, white), "aim_marker" (the red mark
// at the aim's hit point), "drop_ball" (a ball released by an add-ball pickup), "wall" (white,
// sliced), the particle pictures "spark", "shard" and "beam" (white, coloured by effects), and
// "warning" (the danger band, white).
[[nodiscard]] std::vector<SpriteImage> PlaySprites();

}  // namespace spritegen
