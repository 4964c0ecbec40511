#pragma once

#include "ui/focus/FocusItem.h"

namespace ui::focus {

// A focus item whose search skips the items listed for the direction (an explicit neighbour may
// still be one of them).
class FocusItemWithExcept final : public FocusItem {
public:
    FocusItemWithExcept() = default;
    FocusItemWithExcept(const FocusItemWithExcept& other) = default;

    [[nodiscard]] FocusItem* Get(FocusDirType direction, const FocusItemList* candidates) override;
    // The members of `l`, in order, that are not in `r`; a copy of `l` without `r`.
    [[nodiscard]] static FocusItemList Except(const FocusItemList& l, const FocusItemList* r);

    FocusItemList LeftExcept;
    FocusItemList RightExcept;
    FocusItemList UpExcept;
    FocusItemList DownExcept;
};

}  // namespace ui::focus
