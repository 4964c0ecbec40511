/*
 * Draws the pickup signs and the gem they share with other pictures. The ringed pickups start from
 * Badge, which returns a canvas with the coloured ring already on it, and paint their sign on top.
 * PaintGem works on a canvas owned by the caller and scales all its measures, so the same drawing
 * serves a small sign and a large picture. PickupSprites gathers the results in a fixed order.
 */
#include "tools/spritegen/PickupArt.h"

#include <string>

#include "tools/spritegen/CellArt.h"
#include "tools/spritegen/Shading.h"

namespace spritegen {
namespace {

constexpr double kRingRadius = 44;
constexpr Colour kSign{1, 1, 1, 1};

// A pickup's badge: a glowing ring in `colour` around a lightly filled disc.
[[nodiscard]] Canvas Badge(Colour colour) {
    Canvas canvas(kCellPixels, kCellPixels, colour);
    canvas.Fill(Circle({0, 0}, kRingRadius), Colour{colour.r, colour.g, colour.b, 0.2});
    // The glow starts from a thinner ring (3) than the solid one painted next (4.5), so the solid
    // ring covers its core and leaves the soft fringe.
    canvas.Glow(Ring({0, 0}, kRingRadius, 3), Colour{colour.r, colour.g, colour.b, 0.45}, 12);
    canvas.Fill(Ring({0, 0}, kRingRadius, 4.5), colour);
    return canvas;
}

// A bar with an arrow head at both ends, along x, `halfLength` long.
[[nodiscard]] Shape DoubleArrow(double halfLength) {
    const double headLength = 13;
    const double headHalf = 12;
    const double tip = halfLength;
    const double base = halfLength - headLength;
    // For a half length of 31 the heads begin at 18. The bar's round ends reach 22.5, inside the
    // heads, so bar and heads join without a notch.
    const Shape bar = Capsule({-base, 0}, {base, 0}, 4.5);
    const Shape right = RoundedPolygon({{tip, 0}, {base, headHalf}, {base, -headHalf}}, 2.5);
    const Shape left = RoundedPolygon({{-tip, 0}, {-base, -headHalf}, {-base, headHalf}}, 2.5);
    return Union(bar, Union(left, right));
}

[[nodiscard]] SpriteImage AddBall() {
    const Colour green = Hex(0x4fd67a);
    Canvas canvas = Badge(green);
    canvas.Fill(Circle({0, 0}, 18), BallPaint({0, 0}, 18, kSign));
    return {"add_ball", std::move(canvas)};
}

[[nodiscard]] SpriteImage AddDiamond() {
    Canvas canvas = Badge(Hex(0x45c3f5));
    PaintGem(canvas, {0, 1}, 1.15);
    return {"add_diamond", std::move(canvas)};
}

[[nodiscard]] SpriteImage Arrows(const std::string& name, Colour colour, double degrees) {
    Canvas canvas = Badge(colour);
    // The arrow is built along x, so 0 degrees gives the row sign and 90 the column sign.
    canvas.Fill(Rotated(DoubleArrow(31), {0, 0}, degrees), kSign);
    return {name, std::move(canvas)};
}

[[nodiscard]] SpriteImage Cross() {
    Canvas canvas = Badge(Hex(0xff5c8d));
    const Shape arrow = DoubleArrow(31);
    canvas.Fill(Union(Rotated(arrow, {0, 0}, 45), Rotated(arrow, {0, 0}, -45)), kSign);
    return {"x_breaker", std::move(canvas)};
}

[[nodiscard]] SpriteImage Diamond() {
    Canvas canvas(kCellPixels, kCellPixels, Hex(0x45c3f5));
    // The gem reaches 22 below its centre but 19 above. At scale 2.4 its middle would lie 3.6 too
    // low, and a centre at y = 4 brings it back to about 0.4.
    PaintGem(canvas, {0, 4}, 2.4);
    return {"diamond", std::move(canvas)};
}

}  // namespace

void PaintGem(Canvas& canvas, Point centre, double scale) {
    // Maps design coordinates to the canvas: with centre (0, 4) and scale 2.4, at(22, 7) is (52.8,
    // 20.8). Rounding radii and the glow are multiplied by the scale separately, because this
    // covers positions alone.
    const auto at = [&](double x, double y) { return centre + Point{x * scale, y * scale}; };
    // Crown (top band) and pavilion (the point below), each split into lit and shaded facets.
    const Shape crownLeft = RoundedPolygon({at(-22, 7), at(-6, 7), at(-10, 19), at(-13, 19)}, 0.6 * scale);
    const Shape crownMiddle = RoundedPolygon({at(-6, 7), at(6, 7), at(10, 19), at(-10, 19)}, 0.6 * scale);
    const Shape crownRight = RoundedPolygon({at(6, 7), at(22, 7), at(13, 19), at(10, 19)}, 0.6 * scale);
    const Shape pavilionLeft = RoundedPolygon({at(-22, 7), at(0, -22), at(-6, 7)}, 0.6 * scale);
    const Shape pavilionMiddle = RoundedPolygon({at(-6, 7), at(0, -22), at(6, 7)}, 0.6 * scale);
    const Shape pavilionRight = RoundedPolygon({at(6, 7), at(0, -22), at(22, 7)}, 0.6 * scale);
    // The dark silhouette must come before the facets. Grown by 0.9 * scale it shows around them
    // as an outline, and it also shows through where their rounded corners leave small openings.
    canvas.Fill(Grown(RoundedPolygon({at(-22, 7), at(-13, 19), at(13, 19), at(22, 7), at(0, -22)}, 2 * scale), 0.9 * scale),
                Hex(0x1679c9));
    canvas.Fill(crownLeft, Hex(0x9beaff));
    canvas.Fill(crownMiddle, Hex(0xd6f7ff));
    canvas.Fill(crownRight, Hex(0x6fd6fb));
    canvas.Fill(pavilionLeft, Hex(0x3bb0ee));
    canvas.Fill(pavilionMiddle, Hex(0x5cc8f7));
    canvas.Fill(pavilionRight, Hex(0x2291db));
    // The sparkle goes last, over the boundary between the left and middle crown facets.
    canvas.Glow(Circle(at(-10, 14), 0.8 * scale), Colour{1, 1, 1, 0.9}, 2.5 * scale);
}

std::vector<SpriteImage> PickupSprites() {
    std::vector<SpriteImage> sprites;
    sprites.push_back(AddBall());
    sprites.push_back(AddDiamond());
    sprites.push_back(Arrows("clear_row", Hex(0xffc233), 0));
    sprites.push_back(Arrows("clear_column", Hex(0xff8c42), 90));
    sprites.push_back(Cross());
    sprites.push_back(Diamond());
    return sprites;
}

}  // namespace spritegen
