/*
 * Paints a background in layers, each over the last: the vertical gradient, four blurred circles,
 * then the dot grid. Points are measured from the canvas centre with y growing upwards.
 */
#include "tools/spritegen/ThemeArt.h"

#include <algorithm>
#include <cmath>

#include "tools/spritegen/Geometry.h"

namespace spritegen {
namespace {

constexpr double kGridStep = 24;

struct Palette {
    Colour top;
    Colour bottom;
    Colour dots;
    Colour bubble;
};

}  // namespace

Canvas Background(bool dark) {
    const Palette palette = dark ? Palette{Hex(0x232946), Hex(0x121629), Hex(0xffffff, 0.06), Hex(0x6b7bd6, 0.10)}
                                 : Palette{Hex(0xeef3fb), Hex(0xd3def0), Hex(0x4a5a80, 0.07), Hex(0xffffff, 0.45)};
    Canvas canvas(kBackgroundWidth, kBackgroundHeight, palette.top);
    const double halfHeight = canvas.halfHeight();
    // Shapes give a signed distance, negative inside, so this value puts every pixel deep inside
    // the fill.
    const Shape everywhere = [](Point) { return -1e9; };
    canvas.Fill(everywhere, [&](Point p) {
        const double t = std::clamp((halfHeight - p.y) / (2 * halfHeight), 0.0, 1.0);
        // Smoothstep flattens the gradient at both ends: a quarter of the way down, t = 0.25 gives
        // a mix of about 0.16.
        return Mix(palette.top, palette.bottom, t * t * (3 - 2 * t));
    });
    const Point bubbles[] = {{-120, 220}, {130, 60}, {-90, -170}, {110, -260}};
    const double sizes[] = {90, 70, 110, 60};
    for (int i = 0; i < 4; ++i) canvas.Glow(Circle(bubbles[i], sizes[i] * 0.4), palette.bubble, sizes[i] * 0.6);
    const Shape gridDots = [](Point p) {
        const double gx = p.x - kGridStep * std::round(p.x / kGridStep);
        const double gy = p.y - kGridStep * std::round(p.y / kGridStep);
        return Length({gx, gy}) - 1.6;
    };
    canvas.Fill(gridDots, palette.dots);
    return canvas;
}

}  // namespace spritegen
