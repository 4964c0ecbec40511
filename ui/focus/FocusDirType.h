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

// The one of four per-direction members that `direction` names; null outside the four.
template <class T>
[[nodiscard]] constexpr T* ForDirection(FocusDirType direction, T* left, T* right, T* up, T* down) {
    switch (direction) {
        case FocusDirType::Left: return left;
        case FocusDirType::Right: return right;
        case FocusDirType::Up: return up;
        case FocusDirType::Down: return down;
    }
    return nullptr;
}

}  // namespace ui::focus
