#pragma once

#include "engine/math/Vector3.h"

namespace ui::focus {

// The four directions of the remote's keys.
enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

// The direction in the UI's world space (y up); zero for a value outside the four.
[[nodiscard]] constexpr engine::Vector3 DirectionVector(FocusDirType direction) {
    switch (direction) {
        case FocusDirType::Left: return engine::Vector3::Left();
        case FocusDirType::Right: return engine::Vector3::Right();
        case FocusDirType::Up: return engine::Vector3::Up();
        case FocusDirType::Down: return engine::Vector3::Down();
    }
    return engine::Vector3::Zero();
}

}  // namespace ui::focus
