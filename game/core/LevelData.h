#pragma once

#include <cstdint>
#include <vector>

// One parsed level file. Cells are in file order: top row first, left to right.
//
// Rows are counted from the bottom of the file on the playfield's own column count, the way the
// playfield places them: the start places the bottom rows that fit the visible grid, each later
// turn brings in the next file row above them, and the level is complete once every row is in.
//
//   int rowsIn = level.StartRowCount(visibleRows, columns);   // placed at the start
//   while (!level.AllRowsIn(rowsIn, columns)) { place level.RowSpan(rowsIn, columns); ++rowsIn; }
class LevelData {
public:
    struct Span {
        int begin = 0;  // first index in levelSquares
        int end = 0;    // one past the last
    };

    // File rows of the cells on a grid of `columns` columns, counted from the bottom: a partly
    // filled row is the top one.
    [[nodiscard]] int RowCount(int columns) const;
    // The level's row count: "SIZE " when the file gives it, else RowCount.
    [[nodiscard]] int Rows(int columns) const { return maxRows > 0 ? maxRows : RowCount(columns); }
    // Rows placed when the level starts on a grid showing `visibleRows` rows: its bottom rows.
    [[nodiscard]] int StartRowCount(int visibleRows, int columns) const;
    // The cells of file row `rowFromBottom` (0 is the bottom row); empty outside the level.
    [[nodiscard]] Span RowSpan(int rowFromBottom, int columns) const;
    // Whether every file row is on the grid once the bottom `rowsIn` rows are.
    [[nodiscard]] bool AllRowsIn(int rowsIn, int columns) const { return rowsIn >= RowCount(columns); }
    // Index of the first non-empty cell code (the topmost cell of the file), -1 when there is none.
    [[nodiscard]] int FirstCellIndex() const;

    std::int32_t maxCols = 0;  // columns written in the file (the playfield uses its own setting)
    std::int32_t maxRows = 0;
    std::int32_t star1 = 0;  // score thresholds of one, two and three stars
    std::int32_t star2 = 0;
    std::int32_t star3 = 0;
    std::int32_t startBalls = 50;
    float ballPosition = 0;  // launcher start relative to the play width, -1 left edge to 1 right edge
    std::vector<std::int32_t> levelSquares;        // cell codes: 0 empty, k the palette entry k
    std::vector<std::int32_t> levelSquaresNumber;  // the cells' numbers, parallel to levelSquares
};
