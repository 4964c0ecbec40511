// Any text either parses to a level that keeps every promise of the format (numbers in their
// ranges, parallel cell lists, a position on the field, a reachable third star) or fails with a
// reason that names a line or the missing part.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/core/LevelFileParser.h"

namespace {

void Broken(const char* promise) {
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

bool Inside(std::int32_t value, const LevelRange& range) { return value >= range.min && value <= range.max; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelResult result = ParseLevelText(text);
    if (!result.ok()) {
        if (result.reason().empty()) Broken("a failure gives a reason");
        return 0;
    }
    const LevelData& level = result.level();
    if (level.levelSquares.size() != level.levelSquaresNumber.size()) Broken("a number per cell code");
    if (level.levelSquares.size() > size) Broken("no more cells than the text could hold");
    if (level.FirstCellIndex() < 0) Broken("at least one cell");
    if (level.maxCols != 0 && !Inside(level.maxCols, level_ranges::Columns)) Broken("columns in range");
    if (level.maxRows != 0 && !Inside(level.maxRows, level_ranges::Rows)) Broken("rows in range");
    for (const std::int32_t star : {level.star1, level.star2, level.star3})
        if (!Inside(star, level_ranges::Stars)) Broken("stars in range");
    if (level.star3 <= 0) Broken("a third star above 0");
    if (!Inside(level.startBalls, level_ranges::StartBalls)) Broken("start balls in range");
    if (!std::isfinite(level.ballPosition) || level.ballPosition < -1 || level.ballPosition > 1)
        Broken("the ball position on the field");
    for (std::size_t i = 0; i < level.levelSquares.size(); ++i) {
        if (!Inside(level.levelSquares[i], level_ranges::CellCode)) Broken("cell codes in range");
        if (!Inside(level.levelSquaresNumber[i], level_ranges::CellNumber)) Broken("cell numbers in range");
    }
    return 0;
}
