#pragma once

#include "engine/core/Ref.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusScrollViewItem.h"

namespace ui::focus {

// A focus item on an entry of a scroll view: focused, it makes the content bring the entry into
// view and hold it there until the focus leaves. Its search takes only candidates within about
// 63 degrees and prefers, straight ahead, buttons of entries that share their parent.
class FocusScrollViewButton final : public FocusItem {
public:
    FocusScrollViewButton() = default;
    FocusScrollViewButton(const FocusScrollViewButton& other) = default;

    [[nodiscard]] FocusItem* Search(engine::Vector3 direction, const FocusItemList* candidates) override;
    void OnFocused() override;
    void OnLostFocuse() override;
    void Start() override;

    engine::Ref<FocusScrollViewItem> mItem;  // its own entry, else the nearest above
};

}  // namespace ui::focus
