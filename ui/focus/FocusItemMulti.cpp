/*
 * Puts the per-direction neighbour lists between the two steps of the base class's Get, so a
 * single explicit neighbour still goes first.
 */
#include "ui/focus/FocusItemMulti.h"

namespace ui::focus {

FocusItem* FocusItemMulti::FindTheItem(const FocusItemList& items) {
    for (const engine::Ref<FocusItem>& item : items)
        if (item && item->IsActive()) return item.Get();
    return nullptr;
}

FocusItem* FocusItemMulti::Get(FocusDirType direction, const FocusItemList* candidates) {
    if (FocusItem* settled = LinkedStep(direction, candidates)) return settled;
    if (const FocusItemList* list = ForDirection(direction, &Lefts, &Rights, &Ups, &Downs); list && !list->empty()) {
        // The mark is dropped even if no listed item is active and the search follows.
        ReleaseFirst();
        if (FocusItem* found = FindTheItem(*list)) return found;
    }
    return SearchAndLeave(direction, candidates);
}

}  // namespace ui::focus
