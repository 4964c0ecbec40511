/*
 * Picks a level's tile colour from a nine-colour ramp that repeats.
 */
#include "screens/main/LevelColors.h"

#include <array>

namespace screens {

engine::Color LevelTileColor(int level, bool locked) {
    if (locked) return {0.23f, 0.27f, 0.40f, 1};
    static constexpr std::array<engine::Color, 9> kRamp{{
        {0.30f, 0.79f, 0.94f, 1}, {0.27f, 0.76f, 0.62f, 1}, {0.56f, 0.80f, 0.31f, 1},
        {0.98f, 0.78f, 0.25f, 1}, {0.97f, 0.56f, 0.24f, 1}, {0.93f, 0.34f, 0.36f, 1},
        {0.86f, 0.28f, 0.58f, 1}, {0.58f, 0.35f, 0.86f, 1}, {0.38f, 0.37f, 0.82f, 1},
    }};
    // Subtracting 1 keeps level 10 with 1 to 9; level 91 gives 90 / 10 = 9, which wraps to the
    // first colour.
    return kRamp[static_cast<std::size_t>((level - 1) / 10) % kRamp.size()];
}

}  // namespace screens
