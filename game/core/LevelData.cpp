#include "game/core/LevelData.h"

#include <algorithm>

int LevelData::RowCount(int columns) const {
    if (columns <= 0) return 0;
    const int cells = static_cast<int>(levelSquares.size());
    return (cells + columns - 1) / columns;
}

int LevelData::StartRowCount(int visibleRows, int columns) const {
    return std::clamp(RowCount(columns), 0, std::max(visibleRows, 0));
}

LevelData::Span LevelData::RowSpan(int rowFromBottom, int columns) const {
    if (rowFromBottom < 0 || rowFromBottom >= RowCount(columns)) return {};
    const int cells = static_cast<int>(levelSquares.size());
    const int end = cells - columns * rowFromBottom;
    return {std::max(0, end - columns), end};
}

int LevelData::FirstCellIndex() const {
    const auto found =
        std::find_if(levelSquares.begin(), levelSquares.end(), [](std::int32_t code) { return code != 0; });
    return found == levelSquares.end() ? -1 : static_cast<int>(found - levelSquares.begin());
}
