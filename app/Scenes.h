#pragma once

#include "app/Options.h"

namespace app {

// Registers the game's scenes with the scene manager. With a development mode or level among the
// options, it also creates the kept run model for that run, as the menus would leave it.
void RegisterScenes(const Options& options = {});

}  // namespace app
