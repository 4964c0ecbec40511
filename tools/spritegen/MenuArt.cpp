/*
 * Draws the menu pictures, each from signed-distance shapes laid out around the origin with y up.
 * A drawing function makes its own canvas, paints shapes onto it from back to front and moves the
 * canvas into the returned sprite, so the order of the calls decides what covers what. MenuSprites
 * runs the drawing functions one after another and collects the results; they share no state
 * beyond the star outline helper.
 */
#include "tools/spritegen/MenuArt.h"

#include <cmath>

#include "tools/spritegen/Shading.h"

namespace spritegen {
namespace {

// Even corners lie on the outer radius and odd ones on the inner, 36 degrees apart. Starting at 90
// degrees puts a tip straight up: corner 0 is (0, outer), and corner 1 sits at 126 degrees on the
// inner radius.
[[nodiscard]] std::vector<Point> StarCorners(double outer, double inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = (90 + 36.0 * i) * 3.14159265358979 / 180;
        corners.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return corners;
}

[[nodiscard]] SpriteImage Tile() {
    Canvas canvas(96, 96);
    // The half extent of 44 plus the glow's 3 makes 47, which stays within half of the 96-wide
    // canvas.
    const Shape box = RoundedBox({0, 0}, 44, 44, 22);
    canvas.Glow(box, Colour{0, 0, 0, 0.25}, 3);
    canvas.Fill(box, TilePaint(box, Colour{0.97, 0.97, 0.97, 1}, 44, 8));
    // The border of 30 takes in the whole rounded corner, which ends 48 - 44 + 22 = 26 from the
    // canvas edge. A larger corner radius needs a larger border, or the curve is stretched with
    // the middle.
    return {"tile", std::move(canvas), 0.5, 0.5, {30, 30, 30, 30}, true};
}

[[nodiscard]] SpriteImage SpecialTile() {
    Canvas canvas(112, 112);
    // Starting at 22.5 degrees turns flat sides, not corners, towards the axes. Those sides lie 54
    // * cos(22.5°), about 49.9, from the centre, which is why the paint below gets a half height
    // of 50.
    const Shape octagon = RoundedPolygon(RegularPolygon({0, 0}, 54, 8, 22.5), 10);
    canvas.Glow(octagon, Colour{0, 0, 0, 0.25}, 3);
    canvas.Fill(octagon, TilePaint(octagon, Colour{0.97, 0.97, 0.97, 1}, 50, 9));
    canvas.Fill(Ring({0, 0}, 38, 2.5), Colour{1, 1, 1, 0.55});
    return {"tile_special", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Lock() {
    Canvas canvas(64, 64);
    const Colour metal = Hex(0xc9cede);
    // The box covers y from 4 to 32, so the intersection keeps just the upper arch of the ring.
    const Shape shackle = Intersection(Ring({0, 6}, 14, 4.5), RoundedBox({0, 18}, 22, 14, 0));
    canvas.Fill(shackle, metal);
    // The legs carry on the arch's centre line at x = -14 and 14 with the same half thickness of
    // 4.5. Their lower ends reach y = -6.5, inside the body, whose top is at 4 and which is
    // painted over them.
    canvas.Fill(Capsule({-14, 6}, {-14, -2}, 4.5), metal);
    canvas.Fill(Capsule({14, 6}, {14, -2}, 4.5), metal);
    const Shape body = RoundedBox({0, -12}, 22, 16, 6);
    canvas.Fill(body, TilePaint(body, metal, 16, 4));
    canvas.Fill(Circle({0, -10}, 4.5), Hex(0x505870));
    canvas.Fill(Capsule({0, -11}, {0, -20}, 2.2), Hex(0x505870));
    return {"lock", std::move(canvas)};
}

[[nodiscard]] SpriteImage Star() {
    Canvas canvas(64, 64);
    const Shape star = RoundedPolygon(StarCorners(28, 12.5), 2.5);
    canvas.Glow(star, Colour{1, 0.75, 0.2, 0.45}, 4);
    canvas.Fill(star, TilePaint(star, Hex(0xffc83d), 26, 5));
    return {"star", std::move(canvas)};
}

[[nodiscard]] SpriteImage StarSlot() {
    Canvas canvas(64, 64);
    // Slightly smaller than the star's 28 and 12.5, on an equal canvas, so a star drawn in the
    // same place covers the slot.
    canvas.Fill(RoundedPolygon(StarCorners(26, 11.5), 2.5), Colour{0, 0, 0, 0.35});
    return {"star_slot", std::move(canvas)};
}

[[nodiscard]] SpriteImage Panel() {
    Canvas canvas(96, 96);
    canvas.Fill(RoundedBox({0, 0}, 46, 46, 30), Colour{1, 1, 1, 1});
    // The corner curve ends 48 - 46 + 30 = 32 from the canvas edge, inside the border of 34.
    return {"panel", std::move(canvas), 0.5, 0.5, {34, 34, 34, 34}, true};
}

[[nodiscard]] SpriteImage Pill() {
    Canvas canvas(120, 120);
    // With the radius equal to both half extents the box becomes a disc. Borders of 58 on a canvas
    // of 120 leave a middle of 4 pixels to stretch, where the disc's edge is almost flat.
    const Shape pill = RoundedBox({0, 0}, 56, 56, 56);
    canvas.Glow(pill, Colour{0, 0, 0, 0.3}, 3);
    canvas.Fill(pill, TilePaint(pill, Colour{0.97, 0.97, 0.97, 1}, 56, 10));
    return {"pill", std::move(canvas), 0.5, 0.5, {58, 58, 58, 58}, true};
}

[[nodiscard]] SpriteImage Coin() {
    Canvas canvas(64, 64);
    const Colour gold = Hex(0xf7b731);
    canvas.Fill(Circle({0, 0}, 27), BallPaint({0, 0}, 27, gold));
    canvas.Fill(Ring({0, 0}, 19, 2.5), Shade(gold, 0.75));
    canvas.Fill(RoundedBox({0, 0}, 4, 11, 2), Shade(gold, 0.75));
    return {"coin", std::move(canvas)};
}

[[nodiscard]] SpriteImage Video() {
    Canvas canvas(64, 64);
    canvas.Fill(RoundedBox({-5, 0}, 20, 15, 5), Colour{1, 1, 1, 1});
    canvas.Fill(RoundedPolygon({{14, 0}, {28, 11}, {28, -11}}, 2), Colour{1, 1, 1, 1});
    return {"video", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Play() {
    Canvas canvas(64, 64);
    // The triangle spans x from -14 to 24, but its centre of area is at about -1.3, so it looks
    // centred although its bounding box is not.
    canvas.Fill(RoundedPolygon({{-14, 22}, {24, 0}, {-14, -22}}, 5), Colour{1, 1, 1, 1});
    return {"play", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Gear() {
    Canvas canvas(64, 64);
    Shape gear = Ring({0, 0}, 15, 6);
    for (int i = 0; i < 8; ++i)
        gear = Union(gear, Rotated(RoundedBox({0, 21}, 5, 6, 1.5), {0, 0}, 45.0 * i));
    canvas.Fill(gear, Colour{1, 1, 1, 1});
    return {"gear", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Gift() {
    Canvas canvas(64, 64);
    const Colour white{1, 1, 1, 1};
    canvas.Fill(RoundedBox({0, -8}, 21, 16, 3), white);
    // The lid reaches down to y = 6 and the box up to 8, so the two overlap.
    canvas.Fill(RoundedBox({0, 12}, 25, 6, 2), white);
    canvas.Fill(Union(Capsule({0, 18}, {-12, 27}, 3.5), Capsule({0, 18}, {12, 27}, 3.5)), white);
    return {"gift", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Cart() {
    Canvas canvas(64, 64);
    const Colour white{1, 1, 1, 1};
    canvas.Fill(RoundedPolygon({{-22, 14}, {24, 14}, {17, -8}, {-15, -8}}, 3), white);
    canvas.Fill(Capsule({-22, 14}, {-27, 23}, 3), white);
    canvas.Fill(Circle({-10, -18}, 5), white);
    canvas.Fill(Circle({12, -18}, 5), white);
    return {"cart", std::move(canvas), 0.5, 0.5, {}, true};
}

}  // namespace

std::vector<SpriteImage> MenuSprites() {
    std::vector<SpriteImage> sprites;
    sprites.push_back(Tile());
    sprites.push_back(SpecialTile());
    sprites.push_back(Lock());
    sprites.push_back(Star());
    sprites.push_back(StarSlot());
    sprites.push_back(Panel());
    sprites.push_back(Pill());
    sprites.push_back(Coin());
    sprites.push_back(Video());
    sprites.push_back(Play());
    sprites.push_back(Gear());
    sprites.push_back(Gift());
    sprites.push_back(Cart());
    return sprites;
}

}  // namespace spritegen
