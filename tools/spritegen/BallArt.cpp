/*
 * Paints eight ball skins, each on its own square canvas centred on the origin. Skin lays down the
 * shaded body, lets a lambda add the pattern, and puts the gloss on last so that it lies over the
 * pattern too. Most patterns go through Pattern, which clips them to the body.
 */
#include "tools/spritegen/BallArt.h"

#include <cmath>
#include <string>

#include "tools/spritegen/Shading.h"

namespace spritegen {
namespace {

// 32 - 2.5 = 29.5, which leaves a rim of transparent pixels around the ball for its soft edge.
constexpr double kRadius = kBallPixels * 0.5 - 2.5;

[[nodiscard]] Shape Body() { return Circle({0, 0}, kRadius); }

// A ball in one colour with `decorate` painting its pattern inside the body.
template <class Decorate>
[[nodiscard]] SpriteImage Skin(const char* name, Colour base, Decorate decorate) {
    // The invisible pixels carry the ball's own colour, so filtering at the rim does not mix in
    // white.
    Canvas canvas(kBallPixels, kBallPixels, base);
    canvas.Fill(Body(), BallPaint({0, 0}, kRadius, base));
    decorate(canvas);
    PaintGloss(canvas, {0, 0}, kRadius, 0.6);
    return {name, std::move(canvas)};
}

// Paints `shape`, clipped to the ball, shaded like the ball in `colour`.
void Pattern(Canvas& canvas, const Shape& shape, Colour colour) {
    // The paint gets the centre and radius of the ball, not of `shape`, so the shading runs on
    // across the pattern's edges.
    canvas.Fill(Intersection(shape, Body()), BallPaint({0, 0}, kRadius, colour));
}

[[nodiscard]] Shape Star(Point centre, double outer, double inner) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        // Even corners are tips and odd ones notches, 36 degrees apart; the first tip is at 90
        // degrees and points up.
        corners.push_back(centre + Rotate({i % 2 == 0 ? outer : inner, 0}, 90 + 36.0 * i));
    }
    // Five rounded points: the star is the union of five thin triangles around the middle.
    Shape star = Circle(centre, inner);
    for (int i = 0; i < 10; i += 2) {
        // Each piece runs counter-clockwise from the centre through the notch before the tip, the
        // tip and the notch after it. For i = 0 the notch before is corner 9. Rounding also trims
        // the corner at the centre, and the starting circle fills that gap.
        star = Union(star, RoundedPolygon({centre, corners[(i + 9) % 10], corners[i], corners[i + 1]}, 1.2));
    }
    return star;
}

}  // namespace

std::vector<SpriteImage> BallSprites() {
    std::vector<SpriteImage> skins;
    skins.push_back(Skin("0", Hex(0xf4f6fb), [](Canvas&) {}));
    skins.push_back(Skin("1", Hex(0xff7a59), [](Canvas&) {}));
    skins.push_back(Skin("2", Hex(0x4aa8ff), [](Canvas& c) {
        Pattern(c, RoundedBox({0, 0}, kRadius, 5.5, 0), Hex(0xf4f6fb));
    }));
    skins.push_back(Skin("3", Hex(0x5fd38a), [](Canvas& c) {
        for (double offset : {-16.0, 0.0, 16.0}) {
            // The bars are moved sideways first and then turned about the ball's centre, so they
            // stay parallel and 16 apart. Their ends lie well outside the ball, where the clip
            // cuts them.
            Pattern(c, Rotated(RoundedBox({offset, 0}, 3.5, kRadius * 2, 0), {0, 0}, 35), Hex(0x2f9e5c));
        }
    }));
    skins.push_back(Skin("4", Hex(0xff7eb6), [](Canvas& c) {
        // Needs no clipping: the tips reach at most 18 from the ball's centre, well inside 29.5.
        c.Fill(Star({0, -1}, 17, 7.5), BallPaint({0, 0}, kRadius, Hex(0xfff4fa)));
    }));
    skins.push_back(Skin("5", Hex(0x9b6bff), [](Canvas& c) {
        const Point spots[] = {{-12, 11}, {12, 12}, {0, -3}, {-14, -14}, {14, -13}, {0, 22}, {-24, -1}, {24, 0}};
        for (Point spot : spots) Pattern(c, Circle(spot, 4.2), Hex(0xe8ddff));
    }));
    skins.push_back(Skin("6", Hex(0xffc93c), [](Canvas& c) {
        Pattern(c, Ring({0, 0}, 17, 3), Hex(0xe59a12));
        Pattern(c, Circle({0, 0}, 7), Hex(0xfff2b8));
    }));
    skins.push_back(Skin("7", Hex(0x2ec4b6), [](Canvas& c) {
        // Beach-ball sectors: three coloured slices out of six.
        const Colour colours[] = {Hex(0xff5c8d), Hex(0xffd23f), Hex(0x3a86ff)};
        for (int i = 0; i < 3; ++i) {
            const double from = 90 + 120.0 * i;
            // The outer corners lie at twice the radius, so the straight side between them passes
            // about 51 from the centre, clear of the ball, and the clip gives the slice a round
            // edge. The slices start at 90, 210 and 330 degrees and the base colour shows between
            // them.
            const Point a = Rotate({kRadius * 2, 0}, from);
            const Point b = Rotate({kRadius * 2, 0}, from + 60);
            Pattern(c, RoundedPolygon({{0, 0}, a, b}, 0.5), colours[i]);
        }
        // Covers the middle, where the rounded tips of the slices meet.
        Pattern(c, Circle({0, 0}, 5), Hex(0xf4f6fb));
    }));
    return skins;
}

}  // namespace spritegen
