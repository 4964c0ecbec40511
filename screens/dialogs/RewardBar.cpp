/*
 * Does the arithmetic and payout of the reward bar. Open draws the state before a new gain and
 * returns the highest index reached; the caller passes that index to PayCrossed with the new
 * total, so earlier rewards aren't paid again.
 */
#include "screens/dialogs/RewardBar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/run/Utils.h"

int RewardBar::Open(int total) const {
    if (fill) fill->SetFillAmount(FillOf(total));
    int reached = -1;
    for (std::size_t i = 0; i < cells.size() && i < amounts.size(); ++i)
        if (cells[i]) cells[i]->SetAward(amounts[i]);
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (total < thresholds[i]) continue;
        if (i < cells.size() && cells[i]) cells[i]->GetAward();
        reached = static_cast<int>(i);
    }
    return reached;
}

float RewardBar::FillOf(int total) const {
    // A span of zero or less gives an empty bar instead of a division by zero.
    return span > 0 ? std::min(1.0f, static_cast<float>(total) / static_cast<float>(span)) : 0;
}

void RewardBar::PayCrossed(int total, int reached, const std::function<void(int amount)>& paid) const {
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // With thresholds 4, 10, 16, total 12 and reached 0, only index 1 pays.
        if (total < thresholds[i] || reached >= static_cast<int>(i)) continue;
        const int amount = amounts[i];
        engine::Vector3 from = engine::Vector3::Zero();
        if (i < cells.size() && cells[i]) {
            cells[i]->GetAward();
            from = cells[i]->transform()->position();
        }
        Game::Utils::AddDiamond(amount, from);
        if (paid) paid(amount);
    }
}
