/*
 * Keeps the focus manager's ShieldCancelItems list matched to the enabled markers; on disable,
 * entries are found by identity and removed if a manager exists.
 */
#include "ui/focus/FocusShieldCancelItem.h"

#include <algorithm>

#include "ui/focus/FocusManager.h"

namespace ui::focus {

void FocusShieldCancelItem::OnEnable() { FocusManager::Ins()->ShieldCancelItems.emplace_back(this); }

void FocusShieldCancelItem::OnDisable() {
    if (FocusManager* manager = FocusManager::Existing())
        std::erase_if(manager->ShieldCancelItems, [this](const auto& entry) { return entry.Origin() == this; });
}

}  // namespace ui::focus
