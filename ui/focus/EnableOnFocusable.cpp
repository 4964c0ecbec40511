/*
 * Copies the focus switch to the object; switching it off also disables this component.
 */
#include "ui/focus/EnableOnFocusable.h"

#include "engine/core/SceneObject.h"
#include "ui/focus/FocusManager.h"

namespace ui::focus {

void EnableOnFocusable::OnEnable() { sceneObject()->SetActive(FocusManager::Ins()->Enable()); }

}  // namespace ui::focus
