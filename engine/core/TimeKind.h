#pragma once

#include <cstdint>

namespace engine {

// Which clock a wait or a timed call follows: game time (stops at time scale 0) or real time.
enum class TimeKind { Scaled, Real };

// Handles for cancelling a running routine or a timed call; 0 is the empty handle.
struct RoutineHandle {
    uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
};
struct TimerHandle {
    uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
};

}  // namespace engine
