/*
 * Checks that an atlas finds sprites by name through a table built from two parallel lists on the
 * first lookup, and how it reports bad entries.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "foundation/base/Atlas.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::Sprite;
using foundation::Atlas;

namespace {

std::shared_ptr<Sprite> MakeSprite(const std::string& name) {
    return Sprite::Create({.texture = engine::Texture::CreateBlank(4, 4), .name = name});
}

}  // namespace

// Entries pair up by index: the second "ball" belongs to `other` and is ignored, and the null
// sprite under "gone" is logged and left out.
TEST(AtlasTest, GetSpriteByNameFirstOneWinsAndMissingSpritesAreLeftOut) {
    testing_support::LogCapture logs;
    auto ball = MakeSprite("ball");
    auto other = MakeSprite("other");
    auto diamond = MakeSprite("diamond");
    Atlas atlas;
    atlas.Sprites = {ball, nullptr, other, diamond};
    atlas.SpriteNames = {"ball", "gone", "ball", "diamond"};

    EXPECT_EQ(atlas.GetSprite("ball"), ball);
    EXPECT_EQ(atlas.GetSprite("diamond"), diamond);
    EXPECT_EQ(atlas.GetSprite("gone"), nullptr);
    EXPECT_EQ(atlas.GetSprite("nothing"), nullptr);
    // Four lookups gave one error, so asking for an unknown name logs nothing. The assertion also
    // guards the index below.
    ASSERT_EQ(logs.Count(LogLevel::Error), 1);  // built once
    EXPECT_EQ(logs.Lines()[0].message, "null sprite for gone");

    atlas.Sprites.clear();  // later changes are not seen
    EXPECT_EQ(atlas.GetSprite("ball"), ball);
}

TEST(AtlasTest, EmptyAtlasFindsNothing) {
    Atlas atlas;
    EXPECT_EQ(atlas.GetSprite("ball"), nullptr);
}

TEST(AtlasTest, NamesShorterThanSpritesAreReportedNotReadPastTheEnd) {
    testing_support::LogCapture logs;
    auto ball = MakeSprite("ball");
    Atlas atlas;
    // The second sprite has no name at its index; the mismatch is logged, and the complete pair
    // before it can still be found.
    atlas.Sprites = {ball, MakeSprite("extra")};
    atlas.SpriteNames = {"ball"};
    EXPECT_EQ(atlas.GetSprite("ball"), ball);
    EXPECT_TRUE(logs.Contains("Atlas: 2 sprites but 1 sprite names", LogLevel::Error));
}
