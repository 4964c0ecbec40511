/*
 * Keeps the focus manager's MenuItems list in step with which of these components are enabled, and
 * answers the menu key by sending a click to the component's own object.
 */
#include "ui/focus/FocusMenuItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"

namespace ui::focus {

void FocusMenuItem::OnEnable() { FocusManager::Ins()->MenuItems.emplace_back(this); }

void FocusMenuItem::OnDisable() {
    if (FocusManager* manager = FocusManager::Existing())
        std::erase_if(manager->MenuItems, [this](const auto& entry) { return entry.Origin() == this; });
}

// Clicks whatever the manager's click switch says.
void FocusMenuItem::OnMenu() { engine::EventSystem::SendClick(sceneObject()); }

}  // namespace ui::focus
