#pragma once

#include "engine/core/Time.h"

namespace ui {

// The engine's real (unscaled) time, which the UI tweeners follow unless told otherwise.
struct RealTime {
    [[nodiscard]] static float time() { return static_cast<float>(engine::Time::unscaledTime()); }
    [[nodiscard]] static float deltaTime() { return engine::Time::unscaledDeltaTime(); }
};

}  // namespace ui
