#pragma once

#include "engine/core/Behaviour.h"

namespace ui::focus {

// The menu key's target: while enabled it is listed with the focus manager, the newest one
// taking the key, which clicks its object.
class FocusMenuItem : public engine::Behaviour {
public:
    FocusMenuItem() = default;
    FocusMenuItem(const FocusMenuItem& other) = default;

    virtual void OnMenu();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui::focus
