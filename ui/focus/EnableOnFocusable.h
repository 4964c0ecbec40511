#pragma once

#include "engine/core/Behaviour.h"

namespace ui::focus {

// Shows its object only while focus navigation is on: when enabled, it sets its object active
// exactly when the focus manager's switch is on. Later switch changes are not followed.
class EnableOnFocusable final : public engine::Behaviour {
public:
    EnableOnFocusable() = default;
    EnableOnFocusable(const EnableOnFocusable& other) = default;

    void OnEnable() override;
};

}  // namespace ui::focus
