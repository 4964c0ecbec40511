#pragma once

#include "app/Options.h"

namespace app {

// With --autoplay: a kept scripted player, seeded like the game, plays the run of the play scene;
// when the run is over it prints the result line on the standard output and ends the program.
void StartAutoplay(const Options& options);

}  // namespace app
