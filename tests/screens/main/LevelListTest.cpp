/*
 * Pins the order of the level grid's list: rows of five from the top down, with neighbouring rows
 * running in opposite directions.
 */
#include "screens/main/LevelList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(LevelListTest, TheLevelsWindUpwardsFromLevelOneAtTheBottomRightToFourHundredAtTheTopRight) {
    const std::vector<int> levels = screens::BuildLevelList();
    ASSERT_EQ(levels.size(), 400u);
    EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 11),
              (std::vector<int>{396, 397, 398, 399, 400, 395, 394, 393, 392, 391, 386}));
    EXPECT_EQ(std::vector<int>(levels.end() - 10, levels.end()), (std::vector<int>{6, 7, 8, 9, 10, 5, 4, 3, 2, 1}));
    // The two ends checked above leave the middle open; sorting proves that each level from 1 to
    // 400 occurs exactly once.
    std::vector<int> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 400; ++i) EXPECT_EQ(sorted[i], i + 1);
}

}  // namespace
