#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/focus/FocusRoot.h"

namespace ui::focus {

// The back key's target (a close or back button): while enabled it is listed with the focus
// manager, the newest one taking the key; the release clicks its object.
class FocusCancelItem : public engine::Behaviour {
public:
    FocusCancelItem() = default;
    FocusCancelItem(const FocusCancelItem& other) = default;

    virtual void FindRoot();
    // Clicks its object when the manager's clicks are on.
    virtual void OnBackUp();
    virtual void OnBackDown() {}

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<FocusRoot> Root;  // found two frames after it is enabled, when unset

private:
    engine::Routine FindRootLater();
};

}  // namespace ui::focus
