#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RecyclingGridView.h"
#include "ui/focus/FocusItem.h"

// A focus item in a cell of a recycling grid: the grid tells it the data index it shows, and
// focused, it glides the grid to bring that index to the middle of the view (asked again a frame
// later, once the cells have moved).
class FocusOSAItem final : public ui::focus::FocusItem, public engine::IRecyclingCell {
public:
    FocusOSAItem() = default;
    FocusOSAItem(const FocusOSAItem& other) = default;

    void UpdateCell(int cellIndex) override { index = cellIndex; }
    // Replaces the base: no focus callbacks, the selection stays.
    void OnFocused() override;
    void Start() override;

    int index = 0;
    engine::Ref<engine::RecyclingGridView> scroller;  // the nearest grid above

private:
    void ScrollToIndex();
    engine::Routine ScrollAgainNextFrame();
};
