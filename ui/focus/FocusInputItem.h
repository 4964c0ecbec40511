#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "ui/focus/FocusItem.h"

namespace ui::focus {

// A focus item on a text field that keeps the remote from changing it: while it holds the focus
// and the field is not being edited, the field's text is put back every frame.
class FocusInputItem final : public FocusItem {
public:
    FocusInputItem() = default;
    FocusInputItem(const FocusInputItem& other) = default;

    void Awake() override;
    void OnFocused() override;
    void OnLostFocuse() override;
    void Update() override;

    engine::Ref<engine::InputField> inputItem;  // its own field when unset

private:
    std::string strInput;
    bool isFoucsed = false;
};

}  // namespace ui::focus
