/*
 * Checks that the events' ids rise by one in the listed order, so a reordered or inserted event
 * shows up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/EventManager.h"

TEST(EventManagerTest, TheNineEventsHaveConsecutiveIdsInTheirOrder) {
    const std::vector<const ClientEvent*> events = {
        &EventManager::EventPlayerDiamondChanged,    &EventManager::EventPlayerCoinChanged,
        &EventManager::EventGameCupsChanged,         &EventManager::EventGameBallLaunched,
        &EventManager::EventGameHammerUsed,          &EventManager::EventGameScoreChanged,
        &EventManager::EventGameHundredScoreChanged, &EventManager::EventThemeChanged,
        &EventManager::EventBallSpeedChanged,
    };
    // Measured from the first id, so the starting number is free; the ninth event must be the
    // first plus 8.
    for (std::size_t i = 1; i < events.size(); ++i)
        EXPECT_EQ(events[i]->ID(), events[0]->ID() + static_cast<int>(i));
}
