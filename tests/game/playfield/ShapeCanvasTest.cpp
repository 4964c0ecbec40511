/*
 * Checks the painting of shapes by reading single pixels back. Each canvas is 100 pixels wide and
 * spans one unit, so a pixel is 0.01 units; shapes are placed from the centre with y up, while
 * pixel rows count down from the top. The last test covers the named pictures and their sharing.
 */
#include "game/playfield/ShapeCanvas.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/playfield/PlayfieldSprites.h"
#include "tests/support/LogCapture.h"

using Game::ShapeCanvas;
namespace Shapes = Game::Shapes;

namespace {

TEST(ShapeCanvas, ShapesCoverInsideLeaveOutsideAndSmoothTheEdge) {
    ShapeCanvas canvas(100);
    canvas.Fill(Shapes::Circle({0, 0}, 0.303f), engine::Color::White());
    EXPECT_FLOAT_EQ(canvas.PixelAt(50, 50).a, 1.0f);
    EXPECT_FLOAT_EQ(canvas.PixelAt(5, 5).a, 0.0f);
    // The pixel the edge runs through, 0.303 units from the centre, is part-covered.
    const float edge = canvas.PixelAt(50 + 30, 50).a;
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
}

TEST(ShapeCanvas, RoundedCornersAreCutAndLaterFillsPaintOver) {
    ShapeCanvas canvas(100);
    canvas.Fill(Shapes::RoundedBox({0, 0}, {0.45f, 0.45f}, 0.15f), {1, 0, 0, 1});
    // Pixel 6 has its centre 0.435 from the middle on both axes. The corner's arc is centred at
    // 0.30, so the pixel is about 0.19 away from it, beyond the 0.15 radius.
    EXPECT_FLOAT_EQ(canvas.PixelAt(6, 6).a, 0.0f) << "the corner is rounded off";
    EXPECT_FLOAT_EQ(canvas.PixelAt(50, 6).a, 1.0f) << "the middle of the edge is solid";
    canvas.Fill(Shapes::Capsule({-0.2f, 0}, {0.2f, 0}, 0.1f), {0, 0, 1, 0.5f});
    // Half-transparent blue over opaque red gives 0.5 of each, and alpha stays 0.5 + 1 × 0.5 = 1.
    const engine::Color mixed = canvas.PixelAt(50, 50);
    EXPECT_NEAR(mixed.r, 0.5f, 0.01f);
    EXPECT_NEAR(mixed.b, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
}

TEST(ShapeCanvas, RoundedPolygonKeepsItsOutline) {
    ShapeCanvas canvas(100);
    canvas.Fill(Shapes::RoundedPolygon({{-0.4f, -0.4f}, {0.4f, -0.4f}, {-0.4f, 0.4f}}, 0.08f),
                engine::Color::White());
    // Row 88 lies about 0.385 below the centre and row 92 about 0.425, on either side of the edge
    // at 0.4. Rounding must therefore not move the straight sides.
    EXPECT_FLOAT_EQ(canvas.PixelAt(50, 88).a, 1.0f) << "just inside the bottom edge";
    EXPECT_FLOAT_EQ(canvas.PixelAt(50, 92).a, 0.0f) << "just outside it";
    EXPECT_FLOAT_EQ(canvas.PixelAt(11, 89).a, 0.0f) << "the right-angle corner is rounded";
    EXPECT_FLOAT_EQ(canvas.PixelAt(80, 20).a, 0.0f) << "past the long side";
}

TEST(PlayfieldSprites, PaintedOnceAndSharedUnknownNamesLogged) {
    auto square = Game::PlayfieldSprite("Square");
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(Game::PlayfieldSprite("Square"), square);
    EXPECT_EQ(square->texture()->width(), 128);
    testing_support::LogCapture log;
    EXPECT_EQ(Game::PlayfieldSprite("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("no picture named \"Nothing\"", engine::LogLevel::Error));
}

}  // namespace
