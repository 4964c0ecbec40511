#pragma once

#include "app/Options.h"

namespace engine {
class Engine;
}  // namespace engine

namespace app {

class Platform;

// The program's set-up of a new engine on its platform: the log file and prefs in the data
// folder, the systems, the seed, the scenes and the client. RunGame's own path, which
// benchmarks run the program through too; the first scene's load comes after.
void SetUpGame(engine::Engine& engine, Platform& platform, const Options& options);

// Sets up the engine and its systems from the options, starts the first scene and runs frames
// until the game quits or the frame count is reached. Returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
