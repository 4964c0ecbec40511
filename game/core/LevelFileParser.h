#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/LevelResult.h"

// The range of one kind of number in a level file; a value outside it fails the parse.
struct LevelRange {
    const char* what;
    std::int32_t min;
    std::int32_t max;
};

namespace level_ranges {
inline constexpr LevelRange Columns{"SIZE columns", 1, 100};
inline constexpr LevelRange Rows{"SIZE rows", 1, 10000};
inline constexpr LevelRange Stars{"STARS threshold", 0, 1000000000};
inline constexpr LevelRange StartBalls{"STARTBALLS", 1, 1000};
inline constexpr LevelRange CellCode{"cell code", -1, 1000};  // below 1: an empty slot
inline constexpr LevelRange CellNumber{"cell number", -10000, 10000};  // a brick's hits, a pickup's count
}  // namespace level_ranges

// Reads the text of a level file. Lines (cut at line feeds, blank ones dropped) are read by their
// beginning:
//   SIZE 7/10          columns/rows
//   STARS 60/120/180   the three star thresholds (required; the third must be above 0)
//   STARTBALLS 20      balls at the start (50 without the line)
//   BALLPOSITION -0.5  launcher start, -1 left edge to 1 right edge (0 without the line)
//   1,3 0,0 6,2 ...    a row of cells: code,number pairs separated by blanks
// The keyword is removed wherever it occurs in its line before the value is read, and empty parts
// between separators are dropped. A level needs at least one non-empty cell. Every number lies in
// its range (level_ranges; BALLPOSITION within -1 to 1), and the text is at most
// engine::file_limits::LevelFile bytes.
[[nodiscard]] LevelResult ParseLevelText(std::string_view mapText);
