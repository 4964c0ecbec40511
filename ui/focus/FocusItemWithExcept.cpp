/*
 * Narrows the candidates by the direction's exception list before handing them to the base class's
 * search.
 */
#include "ui/focus/FocusItemWithExcept.h"

#include <algorithm>

namespace ui::focus {

FocusItemList FocusItemWithExcept::Except(const FocusItemList& l, const FocusItemList* r) {
    if (!r) return l;
    FocusItemList kept;
    for (const engine::Ref<FocusItem>& item : l)
        if (std::ranges::find(*r, item) == r->end()) kept.push_back(item);
    return kept;
}

FocusItem* FocusItemWithExcept::Get(FocusDirType direction, const FocusItemList* candidates) {
    if (FocusItem* settled = LinkedStep(direction, candidates)) return settled;
    // LinkedStep has already returned for null candidates, so the dereference has a list. The
    // filtered copy must live until the search returns.
    const FocusItemList searched = Except(*candidates, ForDirection(direction, &LeftExcept, &RightExcept, &UpExcept, &DownExcept));
    return SearchAndLeave(direction, &searched);
}

}  // namespace ui::focus
