#pragma once

#include <string_view>

#include "game/core/LevelResult.h"

// Reads the text of a level file. Lines (cut at line feeds, blank ones dropped) are read by their
// beginning:
//   SIZE 7/10          columns/rows
//   STARS 60/120/180   the three star thresholds (required; the third must be above 0)
//   STARTBALLS 20      balls at the start (50 without the line)
//   BALLPOSITION -0.5  launcher start, -1 left edge to 1 right edge (0 without the line)
//   1,3 0,0 6,2 ...    a row of cells: code,number pairs separated by blanks
// The keyword is removed wherever it occurs in its line before the value is read, and empty parts
// between separators are dropped. A level needs at least one non-empty cell.
[[nodiscard]] LevelResult ParseLevelText(std::string_view mapText);
