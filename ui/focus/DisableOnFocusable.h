#pragma once

#include "engine/core/Behaviour.h"

namespace ui::focus {

// Shows its object only while focus navigation is off: when enabled, it sets its object active
// exactly when the focus manager's switch is off. Later switch changes are not followed.
class DisableOnFocusable final : public engine::Behaviour {
public:
    DisableOnFocusable() = default;
    DisableOnFocusable(const DisableOnFocusable& other) = default;

    void OnEnable() override;
};

}  // namespace ui::focus
