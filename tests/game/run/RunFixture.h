#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/GameType.h"
#include "game/play/BaseCell.h"
#include "game/play/Player.h"
#include "game/playfield/GameManager.h"
#include "game/run/AutoPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextTables.h"

namespace run_test {

// The real play scene "Game" of one run on a fixed clock, with the tween and input systems, a
// client root for the game's events, the random stream seeded and the dialog seams recording.
class RunFixture {
public:
    explicit RunFixture(::GameType mode, std::uint32_t seed = 1, int level = 0);
    ~RunFixture();

    // Frames until a result dialog has been shown or `seconds` of game time have passed; the line
    // of the result, none when the time ran out.
    std::optional<std::string> PlayUntilOver(double seconds);
    // Frames until the launcher waits for an aim (at most `seconds`); whether it does.
    bool StepUntilAiming(double seconds = 5);
    // A scripted player seeded like the run.
    Game::AutoPlayer* StartAutoPlayer();

    // After the first turn step: every cell removed and the turn waiting for an aim, so a test can
    // lay out its own grid.
    void ClearToEmptyGrid();
    // A cell from a template path in a slot, numbered `value`.
    Game::BaseCell* Place(const char* templatePath, int row, int column, int value = 5);

    // "row,column:count" of every cell left, in the manager's order.
    [[nodiscard]] std::string GridText() const;

    testing_support::TestEngine test;
    testing_support::TextTables texts{framework::localization::LanguageEnum::en};
    engine::TweenSystem tweens{test.engine()};
    engine::InputSystem input;
    testing_support::LogCapture log;
    Game::GameManager* manager = nullptr;
    Game::Player* player = nullptr;
    std::uint32_t seed;
};

// The number on a cell (bricks, bombs, add-ball pickups), -1 for other kinds.
[[nodiscard]] int CountOf(const Game::BaseCell& cell);

}  // namespace run_test
