#pragma once

#include <vector>

#include "ui/focus/FocusItem.h"

namespace ui::focus {

// A focus item with lists of neighbours per direction: the first one that is there and active
// takes the focus before the search is tried.
class FocusItemMulti final : public FocusItem {
public:
    FocusItemMulti() = default;
    FocusItemMulti(const FocusItemMulti& other) = default;

    [[nodiscard]] FocusItem* Get(FocusDirType direction, const FocusItemList* candidates) override;
    // The first member that exists and is active, or null.
    [[nodiscard]] static FocusItem* FindTheItem(const FocusItemList& items);

    FocusItemList Lefts;
    FocusItemList Rights;
    FocusItemList Ups;
    FocusItemList Downs;
};

}  // namespace ui::focus
