/*
 * Keeps a copy of the field's text from the moment of focus and restores it when the text changes
 * outside editing.
 */
#include "ui/focus/FocusInputItem.h"

#include "engine/core/SceneObject.h"

namespace ui::focus {

void FocusInputItem::Awake() {
    FocusItem::Awake();
    if (!inputItem) inputItem = GetComponent<engine::InputField>();
}

void FocusInputItem::OnFocused() {
    FocusItem::OnFocused();
    isFoucsed = true;
    if (inputItem) strInput = inputItem->text();
}

void FocusInputItem::OnLostFocuse() {
    FocusItem::OnLostFocuse();
    isFoucsed = false;
}

void FocusInputItem::Update() {
    if (!isFoucsed || !inputItem) return;
    // While editing, the copy follows the field, so typed text survives when editing ends.
    if (inputItem->isFocused())
        strInput = inputItem->text();
    else if (inputItem->text() != strInput)
        inputItem->SetText(strInput);
}

}  // namespace ui::focus
