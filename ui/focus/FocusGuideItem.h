#pragma once

#include "ui/focus/FocusItem.h"

namespace ui::focus {

// A focus item of the beginner guides: its focus callback runs whatever the click switch says.
class FocusGuideItem final : public FocusItem {
public:
    FocusGuideItem() = default;
    FocusGuideItem(const FocusGuideItem& other) = default;

    void OnFocused() override;
};

}  // namespace ui::focus
