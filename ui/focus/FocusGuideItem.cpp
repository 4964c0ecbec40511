/*
 * Runs the focus callback first, then clears the event system's selection if there is one.
 */
#include "ui/focus/FocusGuideItem.h"

#include "engine/ui/EventSystem.h"

namespace ui::focus {

void FocusGuideItem::OnFocused() {
    OnGetFocus();
    if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

}  // namespace ui::focus
