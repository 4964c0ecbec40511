#pragma once

#include <functional>

namespace Game {

class GameManager;

// Adjusts the manager's settings after the scene filled them and before it wakes.
using GameManagerSettings = std::function<void(GameManager&)>;

// Builds the objects of the play scene "Game" for the run model's mode: the main camera, the four
// walls (the bottom one is the floor), the Gravity top limit and ray walls, the grid container, the
// launcher and the playfield manager with its templates, weights and colour ramp; the manager then
// fits everything to the screen. Returns the manager.
GameManager* BuildGameScene(const GameManagerSettings& adjust = {});

// Registers the play scene "Game" and its templates for every engine of the process.
void RegisterGameScene();

}  // namespace Game
