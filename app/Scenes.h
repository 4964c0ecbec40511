#pragma once

namespace app {

// Registers the game's scenes with the scene manager.
void RegisterScenes();

}  // namespace app
