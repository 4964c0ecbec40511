#pragma once

#include "tests/support/TestEngine.h"

namespace Game {
class GameManager;
}

// The program's own path into a run, for tests: the "Menu" scene's start-up up to the main menu,
// then the run of the run model's mode, entered as the main menu's mode buttons enter it.
namespace menu_start {

// Registers the scenes and templates the program registers; for a player past the first play who
// has signed in today, loads "Menu" and steps until the client has started and the main menu is
// shown. Whether it was.
bool StartToMainMenu(testing_support::TestEngine& test);
// One back step, then the scene "Game"; steps until its playfield manager is there, which is
// returned (none when it did not come).
Game::GameManager* EnterRun(testing_support::TestEngine& test);

}  // namespace menu_start
