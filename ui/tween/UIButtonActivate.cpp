/*
 * Applies the configured state to the target on a click.
 */
#include "ui/tween/UIButtonActivate.h"


namespace ui {

void UIButtonActivate::OnPointerClick(engine::PointerEventData&) {
    if (target) target->SetActive(state);
}

}  // namespace ui
