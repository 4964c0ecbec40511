#include "ui/focus/FocusItemMulti.h"

namespace ui::focus {

FocusItem* FocusItemMulti::FindTheItem(const FocusItemList& items) {
    for (const engine::Ref<FocusItem>& item : items)
        if (item && item->IsActive()) return item.Get();
    return nullptr;
}

const FocusItemList* FocusItemMulti::ListOf(FocusDirType direction) const {
    switch (direction) {
        case FocusDirType::Left: return &Lefts;
        case FocusDirType::Right: return &Rights;
        case FocusDirType::Up: return &Ups;
        case FocusDirType::Down: return &Downs;
    }
    return nullptr;
}

FocusItem* FocusItemMulti::Get(FocusDirType direction, const FocusItemList* candidates) {
    if (FocusItem* settled = LinkedStep(direction, candidates)) return settled;
    if (const FocusItemList* list = ListOf(direction); list && !list->empty()) {
        ReleaseFirst();
        if (FocusItem* found = FindTheItem(*list)) return found;
    }
    return SearchAndLeave(direction, candidates);
}

}  // namespace ui::focus
