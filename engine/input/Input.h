#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector3.h"

namespace engine {

// The game's view of input for the current frame, read from the live InputSystem (all false and
// zero without one). Mouse button 0 is the primary pointer: the left button or the first touch.
// The back key of phones and remotes arrives as KeyCode::Escape.
class Input {
public:
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool anyKey();
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    // Screen pixels, bottom-left origin; z is 0.
    [[nodiscard]] static Vector3 mousePosition();
    [[nodiscard]] static int touchCount();
    // Touch `index` of this frame (0 ≤ index < touchCount()); a default touch outside that range.
    [[nodiscard]] static Touch GetTouch(int index);
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y".
    [[nodiscard]] static float GetAxis(std::string_view name);
    [[nodiscard]] static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
};

}  // namespace engine
