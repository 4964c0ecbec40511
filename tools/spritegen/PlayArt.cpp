/*
 * Draws the small pieces of the play field, one function for each picture, collected by
 * PlaySprites. Glows are painted first and solid shapes over them, so that only the soft fringe
 * remains visible. Pieces that are coloured later are drawn in white or near white, while the aim
 * marker and the drop ball carry their own colours.
 */
#include "tools/spritegen/PlayArt.h"

#include "tools/spritegen/Shading.h"

namespace spritegen {
namespace {

[[nodiscard]] SpriteImage Dot() {
    Canvas canvas(32, 32);
    canvas.Fill(Circle({0, 0}, 10), Colour{1, 1, 1, 0.95});
    return {"dot", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage AimMarker() {
    const Colour red = Hex(0xff4b5c);
    Canvas canvas(48, 48, red);
    // The glow's circle is smaller than the ball of 13 painted over it, and 12 + 9 = 21 stays
    // within half of the 48-wide canvas.
    canvas.Glow(Circle({0, 0}, 12), Colour{red.r, red.g, red.b, 0.35}, 9);
    canvas.Fill(Circle({0, 0}, 13), BallPaint({0, 0}, 13, red));
    canvas.Fill(Circle({0, 0}, 4.5), Colour{1, 1, 1, 0.9});
    return {"aim_marker", std::move(canvas)};
}

[[nodiscard]] SpriteImage DropBall() {
    const Colour green = Hex(0x4fd67a);
    Canvas canvas(64, 64, green);
    canvas.Glow(Circle({0, 0}, 19), Colour{green.r, green.g, green.b, 0.5}, 10);
    canvas.Fill(Circle({0, 0}, 19), BallPaint({0, 0}, 19, Colour{1, 1, 1, 1}));
    // The ring is centred on the ball's edge, covering radii 16.5 to 21.5, so it hides the rim of
    // the ball and gives it a green outline.
    canvas.Fill(Ring({0, 0}, 19, 2.5), green);
    return {"drop_ball", std::move(canvas)};
}

[[nodiscard]] SpriteImage Wall() {
    Canvas canvas(32, 32);
    const Shape box = RoundedBox({0, 0}, 15, 15, 9);
    canvas.Fill(box, TilePaint(box, Colour{0.95, 0.95, 0.95, 1}, 15, 5));
    // The corner ends 16 - 15 + 9 = 10 from the canvas edge, inside the border of 12, so
    // stretching leaves it alone.
    return {"wall", std::move(canvas), 0.5, 0.5, {12, 12, 12, 12}, true};
}

// The danger band over the top rows: a faint field with a solid stripe along its middle (white,
// stretched and coloured where used).
[[nodiscard]] SpriteImage Warning() {
    Canvas canvas(64, 64);
    canvas.Fill(RoundedBox({0, 0}, 31, 31, 13), Colour{1, 1, 1, 0.35});
    canvas.Fill(RoundedBox({0, 0}, 31, 8, 6), Colour{1, 1, 1, 1});
    return {"warning", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Spark() {
    Canvas canvas(64, 64);
    // A tiny source with a wide falloff: 2 + 28 = 30 just fits half of the 64-wide canvas.
    canvas.Glow(Circle({0, 0}, 2), Colour{1, 1, 1, 0.85}, 28);
    canvas.Fill(Circle({0, 0}, 6), Colour{1, 1, 1, 1});
    return {"spark", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Shard() {
    Canvas canvas(32, 32);
    const Shape piece = RoundedBox({0, 0}, 12, 12, 4);
    canvas.Fill(piece, TilePaint(piece, Colour{0.96, 0.96, 0.96, 1}, 12, 4));
    return {"shard", std::move(canvas), 0.5, 0.5, {}, true};
}

[[nodiscard]] SpriteImage Beam() {
    Canvas canvas(256, 48);
    canvas.Glow(Capsule({-100, 0}, {100, 0}, 3), Colour{1, 1, 1, 0.6}, 18);
    // Core and glow source both end at x = 103 (98 + 5 and 100 + 3), so the bright core does not
    // stick out of the glow's shape.
    canvas.Fill(Capsule({-98, 0}, {98, 0}, 5), Colour{1, 1, 1, 1});
    return {"beam", std::move(canvas), 0.5, 0.5, {}, true};
}

}  // namespace

std::vector<SpriteImage> PlaySprites() {
    std::vector<SpriteImage> sprites;
    sprites.push_back(Dot());
    sprites.push_back(AimMarker());
    sprites.push_back(DropBall());
    sprites.push_back(Wall());
    sprites.push_back(Spark());
    sprites.push_back(Shard());
    sprites.push_back(Beam());
    sprites.push_back(Warning());
    return sprites;
}

}  // namespace spritegen
