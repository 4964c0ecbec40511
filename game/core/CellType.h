#pragma once

#include <cstdint>
#include <optional>

namespace Game {

// What can occupy a grid slot. There is no 0 and nothing between 12 and 99.
enum class CellType : std::int32_t {
    Square = 1,
    Triangle0 = 2,
    Triangle90 = 3,
    Triangle180 = 4,
    Triangle270 = 5,
    Bomb = 6,
    GravitySquare = 7,
    GravityTriangle = 8,
    GravityPentagon = 9,
    GravityHexagon = 10,
    GravityCircle = 11,
    AddBall = 100,
    AddDiamond = 101,
    ClearRow = 102,
    ClearColumn = 103,
    XBreaker = 104,
};

// The kind with this value, none for a value that names no kind.
[[nodiscard]] constexpr std::optional<CellType> ToCellType(std::int32_t value) {
    if ((value >= 1 && value <= 11) || (value >= 100 && value <= 104)) return static_cast<CellType>(value);
    return std::nullopt;
}

// Numbered bricks and bombs: the kinds that stop balls and can end a run by reaching the floor.
[[nodiscard]] constexpr bool IsHitableKind(CellType type) {
    return static_cast<std::int32_t>(type) >= 1 && static_cast<std::int32_t>(type) <= 11;
}

}  // namespace Game
