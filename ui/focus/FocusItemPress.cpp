/*
 * Runs a repeating timer from OK down to OK up, with isDown recording whether it has clicked yet,
 * so that the release knows if a click is still owed.
 */
#include "ui/focus/FocusItemPress.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/focus/FocusManager.h"

namespace ui::focus {

bool FocusItemPress::PressesOn() const { return IsShowEffect && FocusManager::Ins()->ClickEnable(); }

void FocusItemPress::OnPointerDown() {
    if (!PressesOn()) return;
    isInvoking = false;
    isLoseFocus = false;
    // With the defaults, clicks come at 0.3 s, then about every 0.067 s.
    repeat_ = InvokeRepeating([this] { OnDown(); }, needWaitforSec, 1.0f / static_cast<float>(perSec));
    isInvoking = true;
}

void FocusItemPress::OnDown() {
    // Set by OnLostFocuse; blocks clicks until the next OnPointerDown clears it.
    if (isLoseFocus) return;
    isInvoking = true;
    engine::EventSystem::SendClick(sceneObject());
    isDown = true;
    FocusManager::Ins()->SetCanUpdate(true);
    HoldFirst();
}

void FocusItemPress::OnPointerUp() {
    if (!PressesOn()) return;
    if (isInvoking) {
        CancelInvoke(repeat_);
        if (!isDown) OnDown();
    } else {
        OnDown();
    }
    isDown = false;
}

void FocusItemPress::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    if (!FocusManager::Ins()->ClickEnable()) return;
    CancelInvoke(repeat_);
    isDown = false;
    isInvoking = false;
    isLoseFocus = true;
}

}  // namespace ui::focus
