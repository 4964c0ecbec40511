/*
 * Draws the brick sprites and the bomb, each on a canvas of the same size with the origin in the
 * middle. Bricks differ just in the shape handed to Brick, which shades them in near-white and
 * marks them as tinted. The bomb is painted in layers with its own colours, so the order of its
 * calls decides what covers what.
 */
#include "tools/spritegen/CellArt.h"

#include <algorithm>
#include <string>

#include "tools/spritegen/Shading.h"

namespace spritegen {
namespace {

constexpr double kHalf = kCellPixels * 0.5;
constexpr double kExtent = kHalf - 3;  // the shape's half size, leaving room for the soft edge
constexpr Colour kWhite{0.96, 0.96, 0.96, 1};

[[nodiscard]] SpriteImage Brick(const std::string& name, const Shape& shape) {
    Canvas canvas(kCellPixels, kCellPixels);
    canvas.Fill(shape, TilePaint(shape, kWhite, kExtent, 13));
    // The empty braces leave all four slice borders at 0, and the final true sets `tinted`.
    return {name, std::move(canvas), 0.5, 0.5, {}, true};
}

// A regular polygon moved so that its bounding box is centred on the sprite.
[[nodiscard]] std::vector<Point> CentredPolygon(double circumRadius, int sides, double startDegrees) {
    std::vector<Point> corners = RegularPolygon({0, 0}, circumRadius, sides, startDegrees);
    double low = corners.front().y;
    double high = low;
    for (const Point& p : corners) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // A triangle of radius 76 pointing up spans y from -38 to 76, so its corners move down by 19
    // and span -57 to 57. x is left alone, which suits polygons that are symmetric left to right.
    const double shift = -(low + high) * 0.5;
    for (Point& p : corners) p.y += shift;
    return corners;
}

[[nodiscard]] SpriteImage Bomb() {
    Canvas canvas(kCellPixels, kCellPixels, Colour{0.2, 0.22, 0.3, 0});
    const Point body{0, -10};
    const double radius = 45;
    const Shape cap = RoundedBox({0, 38}, 15, 9, 4);
    // Cap and fuse come before the body, which then hides the cap's lower part.
    canvas.Fill(cap, TilePaint(cap, Hex(0x6b7390), 9, 4));
    const Shape fuse = Capsule({4, 44}, {18, 51}, 3.2);
    canvas.Fill(fuse, Hex(0xd9a66b));
    // This disc is 2.5 larger than the body painted over it, so a thin rim of it stays visible.
    canvas.Fill(Circle(body, radius + 2.5), Hex(0xff5a5f));
    canvas.Fill(Circle(body, radius), BallPaint(body, radius, Hex(0x3a3f58)));
    PaintGloss(canvas, body, radius, 0.55);
    const Point spark{21, 52};
    // The glow ends 3 + 7 = 10 from the spark's centre, at y = 62, just inside the picture's top
    // at 64.
    canvas.Glow(Circle(spark, 3), Hex(0xffa533, 0.9), 7);
    canvas.Fill(Circle(spark, 4), Hex(0xffe066));
    canvas.Fill(Circle(spark, 1.8), Colour{1, 1, 1, 1});
    return {"bomb", std::move(canvas)};
}

}  // namespace

std::vector<SpriteImage> BrickSprites() {
    std::vector<SpriteImage> sprites;
    sprites.push_back(Brick("square", RoundedBox({0, 0}, kExtent, kExtent, 18)));
    const std::vector<Point> rightAngle{{-kExtent, -kExtent}, {kExtent, -kExtent}, {-kExtent, kExtent}};
    const char* const turnNames[] = {"triangle0", "triangle90", "triangle180", "triangle270"};
    for (int turn = 0; turn < 4; ++turn) {
        std::vector<Point> corners;
        // Each turn is counter-clockwise about the sprite's centre: at 90 degrees the right angle
        // moves from (-61, -61) to (61, -61), the bottom right.
        for (const Point& p : rightAngle) corners.push_back(Rotate(p, 90.0 * turn));
        sprites.push_back(Brick(turnNames[turn], RoundedPolygon(corners, 14)));
    }
    sprites.push_back(Brick("gravity_square", RoundedBox({0, 0}, kExtent - 2, kExtent - 2, 26)));
    // The sharp corners reach x = 65.8, past the picture's edge at 64, but rounding by 14 draws
    // the outline in to about 55.6.
    sprites.push_back(Brick("gravity_triangle", RoundedPolygon(CentredPolygon(76, 3, 90), 14)));
    sprites.push_back(Brick("gravity_pentagon", RoundedPolygon(CentredPolygon(kExtent + 1, 5, 90), 13)));
    sprites.push_back(Brick("gravity_hexagon", RoundedPolygon(CentredPolygon(kExtent, 6, 0), 12)));
    sprites.push_back(Brick("gravity_circle", Circle({0, 0}, kExtent)));
    sprites.push_back(Bomb());
    return sprites;
}

}  // namespace spritegen
