/*
 * Checks the path from pixels to vertices without rendering a frame. Checker() makes the textures,
 * Sprite::Create() cuts a rect from one, and the Append functions turn a sprite or polygon into
 * vertices and indices, which the tests read directly. The Append functions add to the vectors
 * they get, so a test that uses them twice clears the vertices in between. Quads list their
 * corners as bottom left, top left, top right, bottom right.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/UvWrap.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using render_test::Rgba;

std::shared_ptr<engine::Texture> Checker(int width, int height) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool on = (x + y) % 2 == 0;
            // Blue holds the column, so columns differ even where the red pattern repeats.
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(on ? 255 : 0), 0, static_cast<std::uint8_t>(x), 255});
        }
    }
    return engine::Texture::FromPixels(width, height, pixels, "checker");
}

TEST(Texture, PixelsInMemoryRoundTripThroughPng) {
    testing_support::TempDir dir;
    const auto texture = Checker(5, 3);
    ASSERT_TRUE(texture);
    const std::string path = (dir / "checker.png").string();
    ASSERT_TRUE(engine::SavePng(*texture, path));
    const auto loaded = engine::Texture::LoadPng(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width(), 5);
    EXPECT_EQ(loaded->height(), 3);
    EXPECT_TRUE(std::equal(loaded->pixels().begin(), loaded->pixels().end(), texture->pixels().begin()));
}

TEST(Texture, BadInputIsReportedNotDrawn) {
    testing_support::LogCapture log;
    testing_support::TempDir dir;
    EXPECT_FALSE(engine::Texture::LoadPng((dir / "missing.png").string()));
    const std::vector<std::uint8_t> tooShort(7, 0);
    EXPECT_FALSE(engine::Texture::FromPixels(2, 2, tooShort));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(Texture, WritingPixelsRaisesTheVersionAndRefreshesTheGreyForm) {
    auto texture = engine::Texture::CreateBlank(4, 4);
    const auto before = texture->version();
    // Reading the grey form before the write matters: a form kept from this call would be out of
    // date afterwards, and the checks below would show it.
    EXPECT_EQ(texture->GreyPixels()[3], 0);
    const std::vector<std::uint8_t> red{255, 0, 0, 255};
    texture->WritePixels(3, 3, 1, 1, red);
    texture->WritePixels(10, 10, 1, 1, red);  // outside: ignored
    EXPECT_GT(texture->version(), before);
    EXPECT_EQ(texture->PixelAt(3, 3), Rgba(255, 0, 0));
    const auto grey = texture->GreyPixels();
    const std::size_t last = (3 * 4 + 3) * 4;
    EXPECT_EQ(grey[last], grey[last + 1]);
    EXPECT_EQ(grey[last + 3], 255);
}

TEST(Sprite, RectPivotAndPixelsPerUnitShapeTheQuad) {
    const auto sprite = engine::Sprite::Create(
        {.texture = Checker(64, 32), .rect = {16, 0, 32, 16}, .pivot = {0, 0}, .pixelsPerUnit = 16, .name = "part"});
    ASSERT_TRUE(sprite);
    // 32 × 16 pixels at 16 per unit make 2 × 1 units. In uv, x runs from 16/64 to 48/64 and y from
    // 0 to 16/32.
    EXPECT_EQ(sprite->size(), engine::Vector2(2, 1));
    EXPECT_EQ(sprite->uv(), engine::Vector4(0.25f, 0, 0.75f, 0.5f));
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    engine::AppendSpriteQuad(*sprite, {255, 255, 255, 255}, false, false, vertices, indices);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].x, 0);
    EXPECT_EQ(vertices[2].x, 2);
    EXPECT_EQ(vertices[2].y, 1);
    vertices.clear();
    engine::AppendSpriteQuad(*sprite, {255, 255, 255, 255}, true, false, vertices, indices);
    EXPECT_EQ(vertices[0].x, -2);  // mirrored around the pivot
    EXPECT_EQ(vertices[0].u, 0.75f);
}

TEST(Sprite, RectIsKeptInsideTheTextureAndEmptyMeansWhole) {
    const auto whole = engine::Sprite::Create({.texture = Checker(10, 20)});
    EXPECT_EQ(whole->rect().width, 10);
    EXPECT_EQ(whole->rect().height, 20);
    const auto clipped = engine::Sprite::Create({.texture = Checker(10, 20), .rect = {5, 15, 50, 50}});
    EXPECT_EQ(clipped->rect().width, 5);
    EXPECT_EQ(clipped->rect().height, 5);
    testing_support::LogCapture log;
    // No texture means no sprite; the name is there to be found in the error.
    EXPECT_FALSE(engine::Sprite::Create({.name = "none"}));
    EXPECT_TRUE(log.Contains("none", engine::LogLevel::Error));
}

TEST(Sprite, SlicedBordersKeepTheirSizeWhileTheMiddleStretches) {
    const auto sprite = engine::Sprite::Create(
        {.texture = Checker(30, 30), .pixelsPerUnit = 10, .border = {10, 10, 10, 10}, .name = "frame"});
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    // Borders of 10 pixels at 10 per unit are 1 unit each, so the cuts lie at 0, 1, 4, 5 across
    // and 0, 1, 2, 3 up: nine quads.
    engine::AppendSlicedSprite(*sprite, engine::Rect{0, 0, 5, 3}, {255, 255, 255, 255}, vertices, indices);
    ASSERT_EQ(indices.size(), 9u * 6);
    // Bottom-left corner quad: one unit (10 px) on each side, a third of the texture.
    EXPECT_EQ(vertices[2].x, 1);
    EXPECT_EQ(vertices[2].y, 1);
    EXPECT_NEAR(vertices[2].u, 1.0f / 3, 1e-6f);
    // The middle quad spans from 1 to 4 across.
    EXPECT_EQ(vertices[4 * 4 + 0].x, 1);
    // Each quad has four vertices and the middle quad is the fifth, so it starts at vertex 16; 16
    // is on its left side and 18 on its right.
    EXPECT_EQ(vertices[4 * 4 + 2].x, 4);
}

TEST(SpriteAtlas, GetSpriteFindsByName) {
    engine::SpriteAtlas atlas("Balls");
    const auto texture = Checker(8, 4);
    atlas.Add(engine::Sprite::Create({.texture = texture, .rect = {0, 0, 4, 4}, .name = "0"}));
    atlas.Add(engine::Sprite::Create({.texture = texture, .rect = {4, 0, 4, 4}, .name = "1"}));
    ASSERT_TRUE(atlas.GetSprite("1"));
    EXPECT_EQ(atlas.GetSprite("1")->rect().x, 4);
    EXPECT_FALSE(atlas.GetSprite("2"));
    EXPECT_EQ(atlas.spriteCount(), 2);
}

// Adds up the triangle areas, each half the absolute cross product of two sides. The sign is
// dropped, so winding does not matter, and overlaps count twice: a total equal to the area of the
// polygon rules out a lone gap or overlap.
double AreaOf(const std::vector<engine::Vertex>& vertices, const std::vector<int>& indices) {
    double area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto& p = vertices[static_cast<std::size_t>(indices[i])];
        const auto& q = vertices[static_cast<std::size_t>(indices[i + 1])];
        const auto& r = vertices[static_cast<std::size_t>(indices[i + 2])];
        area += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return area;
}

TEST(UvWrap, PiecesStayInsideTheTextureAndCoverThePolygon) {
    // u runs from -0.5 to 1.5 and v from 0.25 to 2.25, so cuts are needed on both axes, and in u
    // below 0 as well as above 1. The area is 10 × 10 / 2 = 50.
    const engine::Vertex triangle[3] = {{0, 0, 255, 255, 255, 255, -0.5f, 0.25f},
                                        {0, 10, 255, 255, 255, 255, -0.5f, 2.25f},
                                        {10, 0, 255, 255, 255, 255, 1.5f, 0.25f}};
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    engine::AppendUvWrapped(triangle, vertices, indices);
    EXPECT_NEAR(AreaOf(vertices, indices), 50, 1e-3);
    for (const auto& vertex : vertices) {
        EXPECT_GE(vertex.u, 0);
        EXPECT_LE(vertex.u, 1);
        EXPECT_GE(vertex.v, 0);
        EXPECT_LE(vertex.v, 1);
    }
    // An upright rectangle spanning u 0.5..2.5 is cut into three rectangles.
    const engine::Vertex quad[4] = {{0, 0, 255, 255, 255, 255, 0.5f, 0},
                                    {0, 4, 255, 255, 255, 255, 0.5f, 1},
                                    {8, 4, 255, 255, 255, 255, 2.5f, 1},
                                    {8, 0, 255, 255, 255, 255, 2.5f, 0}};
    vertices.clear();
    indices.clear();
    engine::AppendUvWrapped(quad, vertices, indices);
    EXPECT_NEAR(AreaOf(vertices, indices), 32, 1e-3);
    // The cuts at u = 1 and u = 2 fall at x = 2 and x = 6, which gives widths of 2, 4 and 2. Each
    // piece has 4 vertices and 6 indices.
    EXPECT_EQ(vertices.size(), 3u * 4);
    EXPECT_EQ(indices.size(), 3u * 6);
}

}  // namespace
