#include "ui/tween/UIButtonActivate.h"

#include "engine/core/ReferenceRemapper.h"

namespace ui {

void UIButtonActivate::RemapReferences(engine::ReferenceRemapper& remapper) { remapper.Remap(target); }

void UIButtonActivate::OnPointerClick(engine::PointerEventData&) {
    if (target) target->SetActive(state);
}

}  // namespace ui
