#pragma once

#include "engine/math/Color.h"

namespace screens {

// The tile colour of a level: open levels take the bricks' colour ramp, one colour per ten
// levels; locked ones a slate blue.
[[nodiscard]] engine::Color LevelTileColor(int level, bool locked);

}  // namespace screens
