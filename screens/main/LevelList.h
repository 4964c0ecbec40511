#pragma once

#include <vector>

namespace screens {

// The level numbers of the grid in cell order, five to a row from the top: the rows wind from
// level 1 at the bottom right leftwards to 5, up to 6 on the left, rightwards to 10, and so on
// to 400 at the top right.
[[nodiscard]] std::vector<int> BuildLevelList();

}  // namespace screens
