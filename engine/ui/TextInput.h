#pragma once

#include "engine/math/Rect.h"

namespace engine {

class EventSystem;

// SDL's text entry: typed text and input-method compositions. The events are caught as SDL
// queues them (an event watch), whoever drains SDL's queue, and handed by the current event
// system to its selected object. Main thread only.
class TextInput {
public:
    // Turns SDL text entry on, with the input method's candidate box near `screenRect` (screen
    // pixels, bottom-left origin).
    static void Start(const Rect& screenRect);
    static void Stop();
    [[nodiscard]] static bool active();
    // Moves the queued text and compositions into the event system.
    static void DrainInto(EventSystem& system);
};

}  // namespace engine
