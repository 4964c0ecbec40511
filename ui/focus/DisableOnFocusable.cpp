/*
 * Applies the inverse of the focus switch; switching the object off also disables this component.
 */
#include "ui/focus/DisableOnFocusable.h"

#include "engine/core/SceneObject.h"
#include "ui/focus/FocusManager.h"

namespace ui::focus {

void DisableOnFocusable::OnEnable() { sceneObject()->SetActive(!FocusManager::Ins()->Enable()); }

}  // namespace ui::focus
