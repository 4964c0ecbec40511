/*
 * Checks that 1 to 11 are hitable cell kinds, 100 to 104 kinds that are not, and the sampled
 * values beside them no kinds.
 */
#include <gtest/gtest.h>

#include "game/core/CellType.h"
#include "game/core/Constants.h"

using Game::CellType;

TEST(CellTypeTest, OnlyTheNamedValuesAreKindsAndOnlyBricksAndBombsAreHitable) {
    for (int value : {0, 12, 99, 105, -1}) EXPECT_FALSE(Game::ToCellType(value).has_value()) << value;
    for (int value = 1; value <= 11; ++value) {
        ASSERT_TRUE(Game::ToCellType(value).has_value()) << value;
        EXPECT_TRUE(Game::IsHitableKind(*Game::ToCellType(value))) << value;
    }
    for (int value = 100; value <= 104; ++value) {
        ASSERT_TRUE(Game::ToCellType(value).has_value()) << value;
        EXPECT_FALSE(Game::IsHitableKind(*Game::ToCellType(value))) << value;
    }
    // 39 numbers lie strictly between the constants, as many as the draw from 401 to 439 gives in
    // GameModelTest.
    static_assert(Game::Constants::Hundred_Level - Game::Constants::Max_Level - 1 == 39);
}
