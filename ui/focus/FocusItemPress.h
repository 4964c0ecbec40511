#pragma once

#include "engine/core/TimeKind.h"
#include "ui/focus/FocusItem.h"

namespace ui::focus {

// A focus item that repeats its click while OK is held: a short press gives one click; a long
// one a click after needWaitforSec and then perSec clicks a second until the release, none at
// the release. Losing the focus stops the clicks.
class FocusItemPress final : public FocusItem {
public:
    FocusItemPress() = default;
    FocusItemPress(const FocusItemPress& other) = default;

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnLostFocuse() override;

    float needWaitforSec = 0.3f;  // seconds of game time before the first repeat
    int perSec = 15;              // repeats a second

private:
    void OnDown();
    [[nodiscard]] bool PressesOn() const;

    bool isDown = false;
    bool isInvoking = false;
    bool isLoseFocus = false;
    engine::TimerHandle repeat_{};
};

}  // namespace ui::focus
