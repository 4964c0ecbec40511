#pragma once

#include <optional>

// Holds the game's clock at time scale 0 while a dialog is open and gives back the scale it found,
// so that two dialogs holding the clock (pause, then rules) do not release each other.
class TimeScaleHold {
public:
    // Remembers the current scale and sets 0; nothing while already held.
    void Take();
    // Restores the remembered scale; nothing when not held.
    void Release();
    [[nodiscard]] bool held() const { return found_.has_value(); }

private:
    std::optional<float> found_;
};
