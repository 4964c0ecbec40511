#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "screens/dialogs/AwardItem.h"

// The reward bar of the result dialogs: a running total over a span, and three cells that pay
// their diamonds when the total reaches their thresholds.
struct RewardBar {
    engine::Image* fill;                               // may be none
    const std::vector<engine::Ref<AwardItem>>& cells;  // in threshold order
    const std::array<int, 3>& thresholds;
    const std::array<int, 3>& amounts;
    int span;

    // Fill at total ÷ span, every cell's amount, the cells already reached uncovered. Returns the
    // index of the highest threshold reached (−1: none).
    [[nodiscard]] int Open(int total) const;
    // The fill of a total, a full bar above the span.
    [[nodiscard]] float FillOf(int total) const;
    // Uncovers and pays, in ascending order, each cell above `reached` that `total` reaches;
    // `paid(amount, cell)` reports each payment after the diamonds are credited.
    void PayCrossed(int total, int reached, const std::function<void(int amount)>& paid) const;
};
