/*
 * Checks that the playfield pictures looked up by name are cut from the sprite atlases and sized
 * to one unit, so that a cell's scale alone decides how large it is drawn. The first test compares
 * pictures with their atlas sources by texture and rect, with the wall and the ball as special
 * cases. The second resolves a longer list of names and reads the log for complaints.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderResources.h"
#include "game/play/PlayfieldSprites.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(PlayfieldSprites, ComeFromTheCommittedAtlasesOneUnitWide) {
    testing_support::TestEngine engine;
    const auto cells = engine::Resources::Load<engine::SpriteAtlas>("Cells");
    ASSERT_TRUE(cells);
    const struct {
        const char* name;
        const char* atlas;
        const char* sprite;
    } pictures[] = {
        {"Square", "Cells", "square"},          {"Triangle90", "Cells", "triangle90"},
        {"GravityCircle", "Cells", "gravity_circle"}, {"Bomb", "Cells", "bomb"},
        {"AddDiamond", "Cells", "add_diamond"}, {"XBreaker", "Cells", "x_breaker"},
        {"Warning", "Play", "warning"},
    };
    for (const auto& p : pictures) {
        const auto sprite = Game::PlayfieldSprite(p.name);
        ASSERT_TRUE(sprite) << p.name;
        const auto source = engine::Resources::Load<engine::SpriteAtlas>(p.atlas)->GetSprite(p.sprite);
        ASSERT_TRUE(source) << p.sprite;
        EXPECT_EQ(sprite->texture(), source->texture()) << p.name;
        EXPECT_EQ(sprite->rect(), source->rect()) << p.name;
        EXPECT_FLOAT_EQ(sprite->size().x, 1.0f) << p.name;
        // Compares the pointers, not the contents: a second lookup has to hand back the same
        // object while the first is still held.
        EXPECT_EQ(Game::PlayfieldSprite(p.name), sprite) << "shared while the engine runs";
    }
    // The wall bars are stretched by scale: only the even middle of the sliced tile is used.
    const auto wall = Game::PlayfieldSprite("Wall");
    const auto tile = engine::Resources::Load<engine::SpriteAtlas>("Play")->GetSprite("wall");
    ASSERT_TRUE(wall && tile);
    // Cuts 12 pixels off the left and the top or bottom and keeps an 8 by 8 piece. Spread over the
    // 1 by 1 size checked next, that is 8 pixels per unit, and the zero border means no slicing is
    // left.
    EXPECT_EQ(wall->rect(), engine::Rect(tile->rect().x + 12, tile->rect().y + 12, 8, 8));
    EXPECT_EQ(wall->size(), engine::Vector2(1, 1));
    EXPECT_EQ(wall->border(), engine::Vector4());

    const auto ball = Game::BallSkinSprite();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->rect(), engine::Resources::Load<engine::SpriteAtlas>("Balls")->GetSprite("0")->rect());
    EXPECT_EQ(ball->size(), engine::Vector2(1, 1));
}

TEST(PlayfieldSprites, EveryNameTheTemplatesUseResolvesUnknownNamesAreLogged) {
    testing_support::TestEngine engine;
    testing_support::LogCapture log;
    for (const char* name : {"Square", "Triangle0", "Triangle90", "Triangle180", "Triangle270", "GravitySquare",
                             "GravityTriangle", "GravityPentagon", "GravityHexagon", "GravityCircle", "Bomb", "AddBall",
                             "AddDiamond", "ClearRow", "ClearColumn", "XBreaker", "Wall", "Warning"})
        EXPECT_TRUE(Game::PlayfieldSprite(name)) << name;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    // Has to follow the zero count above, because this lookup logs an error on purpose.
    EXPECT_EQ(Game::PlayfieldSprite("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("no picture named \"Nothing\"", engine::LogLevel::Error));
}

}  // namespace
