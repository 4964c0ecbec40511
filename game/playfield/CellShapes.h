#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/core/CellType.h"

namespace Game {

// The collider outline of a numbered brick in its template's own units (a slot is one unit wide
// before the playfield scales the cell to its grid step), matching its picture in the "Cells" atlas.
struct CellOutline {
    std::vector<engine::Vector2> points;  // convex, counter-clockwise; empty for a circle
    float circleRadius = 0;               // the radius when `points` is empty
};

// The outline of a brick kind (kinds 1 to 5 and 7 to 11); a square for any other kind.
[[nodiscard]] CellOutline BrickOutline(CellType type);

// Collider radius of the round pickups and of the bomb, in template units.
inline constexpr float kPickupRadius = 0.3f;
inline constexpr float kBombRadius = 0.36f;

}  // namespace Game
