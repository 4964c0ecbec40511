#pragma once

#include "tools/spritegen/Canvas.h"
#include "tools/spritegen/Geometry.h"

namespace spritegen {

// Flat tile look for `shape` in `base` colour: a gentle top-to-bottom ramp over `halfHeight`,
// and a rim `bevel` units wide, lit from the top left (brighter above, darker below).
[[nodiscard]] Canvas::Paint TilePaint(Shape shape, Colour base, double halfHeight, double bevel);

// A ball of `radius` around `centre` in `base` colour, lit from the top left.
[[nodiscard]] Canvas::Paint BallPaint(Point centre, double radius, Colour base);

// Paints a soft oval highlight near the top left of a round or square shape of `radius`.
void PaintGloss(Canvas& canvas, Point centre, double radius, double strength);

}  // namespace spritegen
