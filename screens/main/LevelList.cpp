/*
 * Builds the winding level order from the bottom up, then reverses it for the grid.
 */
#include "screens/main/LevelList.h"

#include <algorithm>

#include "game/core/Constants.h"

namespace screens {

std::vector<int> BuildLevelList() {
    std::vector<int> levels;
    for (int start = 1; start < Game::Constants::Max_Level; start += 10) {
        for (int i = 0; i < 5; ++i) levels.push_back(start + i);
        // The first block is 1 to 5, then 10 down to 6; reversed, the list ends 6 7 8 9 10, 5 4 3
        // 2 1.
        for (int i = 9; i >= 5; --i) levels.push_back(start + i);
    }
    std::reverse(levels.begin(), levels.end());
    return levels;
}

}  // namespace screens
