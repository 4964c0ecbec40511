#pragma once

#include "engine/core/Behaviour.h"

namespace ui::focus {

// A shield marker: while any is enabled, the back key reaches the newest back-key target only
// when that target lies under the topmost focus root.
class FocusShieldCancelItem : public engine::Behaviour {
public:
    FocusShieldCancelItem() = default;
    FocusShieldCancelItem(const FocusShieldCancelItem& other) = default;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui::focus
