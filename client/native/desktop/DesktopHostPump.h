#pragma once

#include "engine/core/Behaviour.h"

// The desktop host's hold on the frame loop: it delivers due replies and runs the host's screens
// every frame, on real time. Lives on the kept object "DesktopHost".
class DesktopHostPump final : public engine::Behaviour {
public:
    DesktopHostPump() = default;
    DesktopHostPump(const DesktopHostPump&) = delete;  // the host's one pump is never copied

    void Update() override;
};
