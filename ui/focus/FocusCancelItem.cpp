/*
 * Registers with the manager while enabled and turns a back release into a click. The root is
 * looked up later by a routine, so Root can still be empty right after enabling.
 */
#include "ui/focus/FocusCancelItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"

namespace ui::focus {

void FocusCancelItem::OnEnable() {
    FocusManager::Ins()->CancelItems.emplace_back(this);
    StartRoutine(FindRootLater());
}

void FocusCancelItem::OnDisable() {
    // Without a manager there is no list to leave.
    if (FocusManager* manager = FocusManager::Existing())
        std::erase_if(manager->CancelItems, [this](const auto& entry) { return entry.Origin() == this; });
}

engine::Routine FocusCancelItem::FindRootLater() {
    co_await engine::WaitFrames{2};
    FindRoot();
}

void FocusCancelItem::FindRoot() {
    // A root assigned beforehand is kept.
    if (!Root) Root = GetComponentInParent<FocusRoot>();
}

void FocusCancelItem::OnBackUp() {
    if (FocusManager::Ins()->ClickEnable()) engine::EventSystem::SendClick(sceneObject());
}

}  // namespace ui::focus
