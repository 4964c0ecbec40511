/*
 * Adds the item to the end of the manager's home list on enabling and takes it out on disabling,
 * so the list keeps the order of enabling.
 */
#include "ui/focus/FocusHomeItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"

namespace ui::focus {

void FocusHomeItem::OnEnable() { FocusManager::Ins()->HomeItems.emplace_back(this); }

void FocusHomeItem::OnDisable() {
    // Without a manager there is nothing to leave.
    if (FocusManager* manager = FocusManager::Existing())
        std::erase_if(manager->HomeItems, [this](const auto& entry) { return entry.Origin() == this; });
}

// Clicks whatever the manager's click switch says.
void FocusHomeItem::OnHome() { engine::EventSystem::SendClick(sceneObject()); }

}  // namespace ui::focus
