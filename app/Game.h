#pragma once

#include "app/Options.h"

namespace app {

// Sets up the engine and its systems from the options, starts the first scene and runs frames
// until the game quits or the frame count is reached. Returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
