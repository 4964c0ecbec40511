#pragma once

#include "engine/core/Behaviour.h"

namespace ui::focus {

// The home key's target: while enabled it is listed with the focus manager, the newest one
// taking the key, which clicks its object.
class FocusHomeItem : public engine::Behaviour {
public:
    FocusHomeItem() = default;
    FocusHomeItem(const FocusHomeItem& other) = default;

    virtual void OnHome();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui::focus
