#include <gtest/gtest.h>

#include <vector>

#include "game/core/LevelData.h"

namespace {

constexpr int Columns = 7;
constexpr int VisibleRows = 8;

// A level of `rows` rows whose cell numbers tell their file row counted from the bottom.
LevelData Tower(int rows) {
    LevelData level;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            level.levelSquares.push_back(column == 0 ? 1 : 0);
            level.levelSquaresNumber.push_back(rows - 1 - row);
        }
    }
    return level;
}

}  // namespace

TEST(LevelDataTest, ATallLevelBringsInEveryRowAboveThePlacedOnesAndIsCompleteOnlyThen) {
    const LevelData level = Tower(12);
    EXPECT_EQ(level.RowCount(Columns), 12);
    const int placed = level.StartRowCount(VisibleRows, Columns);
    EXPECT_EQ(placed, 8);

    // The placed rows are the bottom eight; the bring-in goes on from there, one row per turn.
    std::vector<int> broughtIn;
    int rowsIn = placed;
    while (!level.AllRowsIn(rowsIn, Columns)) {
        const LevelData::Span span = level.RowSpan(rowsIn, Columns);
        EXPECT_EQ(span.end - span.begin, Columns);
        broughtIn.push_back(level.levelSquaresNumber[static_cast<std::size_t>(span.begin)]);
        ++rowsIn;
    }
    EXPECT_EQ(broughtIn, (std::vector<int>{8, 9, 10, 11}));
    // The topmost cell (index 0) lies in the last row brought in.
    EXPECT_EQ(level.FirstCellIndex(), 0);
    EXPECT_EQ(level.RowSpan(11, Columns).begin, 0);
    EXPECT_FALSE(level.AllRowsIn(11, Columns));
    EXPECT_TRUE(level.AllRowsIn(12, Columns));
}

TEST(LevelDataTest, AShortLevelIsCompleteAtTheStart) {
    const LevelData level = Tower(3);
    EXPECT_EQ(level.StartRowCount(VisibleRows, Columns), 3);
    EXPECT_TRUE(level.AllRowsIn(level.StartRowCount(VisibleRows, Columns), Columns));
    EXPECT_EQ(level.RowSpan(0, Columns).begin, 14);
    EXPECT_EQ(level.RowSpan(3, Columns).end, 0);  // outside the level: empty
}

TEST(LevelDataTest, APartRowIsTheTopRowAndEmptyCodesAreSkippedForTheFirstCell) {
    LevelData level;
    level.levelSquares = {0, 0, 0, 1, 0, 0, 0, 0, 0, 0};  // 10 cells: a row of 3 above a row of 7
    level.levelSquaresNumber.assign(10, 0);
    EXPECT_EQ(level.RowCount(Columns), 2);
    EXPECT_EQ(level.RowSpan(0, Columns).begin, 3);
    EXPECT_EQ(level.RowSpan(1, Columns).begin, 0);
    EXPECT_EQ(level.RowSpan(1, Columns).end, 3);
    EXPECT_EQ(level.FirstCellIndex(), 3);
    EXPECT_EQ(LevelData{}.FirstCellIndex(), -1);
}
