#pragma once

#include "tools/spritegen/Canvas.h"

namespace spritegen {

// Size of a play-scene background picture, in pixels (the design aspect 9:16).
inline constexpr int kBackgroundWidth = 360;
inline constexpr int kBackgroundHeight = 640;

// The play-scene background of the dark theme ("Theme/0/bg") or of the light one ("Theme/1/bg"):
// a soft vertical gradient with a faint dot grid and a few large blurred circles.
[[nodiscard]] Canvas Background(bool dark);

}  // namespace spritegen
