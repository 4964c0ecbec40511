#pragma once

#include "game/core/CellType.h"

namespace engine {
class SceneObject;
}

namespace Game {

class Player;

// The play components on the objects the play scene builds.
struct PlayTemplates {
    static constexpr int kBallLayer = 12;             // balls pass through each other
    static constexpr float kBallTemplateScale = 0.2f;  // of a one-unit ball picture, before the ball scale
    static constexpr float kLauncherTemplateScale = 0.25f;  // of the launcher, before the grid step
    static constexpr float kBallRadius = 0.48f;        // local units of the ball's circle

    // Adds the cell component of `type` to a cell template: its kind, flags and, when the template
    // has them, the children "Sprite" (sprite renderer) and "Number" (text). Bricks and bombs stop
    // balls, can end a run and are reduced by the earthquake; pickups do neither.
    static void AddCellBehaviour(engine::SceneObject& root, CellType type);
    // Gives a drop-marker template its floor rule on a dynamic body without gravity, which is what
    // meets a static floor.
    static void AddDropBallBehaviour(engine::SceneObject& root);
    // Adds the launcher component to the launcher object (its sprite renderer shows the skin), with
    // the two ball templates, the trajectory dot and marker templates and the ball counter. Call
    // before the playfield manager wakes.
    static Player* EquipLauncher(engine::SceneObject& launcher);
};

}  // namespace Game
