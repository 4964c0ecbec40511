#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

// Cell codes: entries of the level palette "LevelEditorBase".
enum Code : int {
    Empty = 0,
    Square = 1,
    Triangle0 = 2,
    Triangle90 = 3,
    Triangle180 = 4,
    Triangle270 = 5,
    Bomb = 6,
    AddBall = 7,
    AddDiamond = 8,
    ClearRow = 9,
    ClearColumn = 10,
    XBreaker = 11,
};

constexpr int Columns = 7;
constexpr int FirstLevel = 1;
constexpr int LastNumberedLevel = 400;
constexpr int LastLevel = 439;  // 401 to 439 are the Hundred chain
constexpr int MaxRows = 16;
constexpr std::uint32_t Seed = 20261230;

struct Cell {
    int code = Empty;
    int number = 0;
};

// One level before it is written: rows top first, Columns cells each.
struct Level {
    int startBalls = 0;
    std::string ballPosition;  // decimal text of the launcher start
    std::vector<std::vector<Cell>> rows;
    int star1 = 0;
    int star2 = 0;
    int star3 = 0;
};

// The level of a number, the same on every run: difficulty rises with the number; the bottom row
// holds only pickups, so nothing can reach the floor in the first turn; levels 401 to 439 need no
// more hits than they have balls.
[[nodiscard]] Level GenerateLevel(int number);
// The level file text.
[[nodiscard]] std::string LevelText(const Level& level);

}  // namespace levelgen
