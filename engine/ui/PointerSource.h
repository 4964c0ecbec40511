#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The primary pointer (mouse button 0 or the first touch) as the event system reads it once a
// frame. Positions are screen pixels, bottom-left origin. A press and a release may both fall
// in one frame.
struct PointerSample {
    Vector2 position;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool held = false;
    Vector2 scrollDelta;  // wheel movement this frame
};

// Where the event system takes the pointer from.
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
    virtual PointerSample SamplePointer() = 0;
};

// The pointer of the Input facade (fed by engine/input's InputSystem, which also takes injected
// events). The facade reports no wheel, so its scroll is always zero.
class InputPointerSource final : public IPointerSource {
public:
    PointerSample SamplePointer() override;
};

}  // namespace engine
