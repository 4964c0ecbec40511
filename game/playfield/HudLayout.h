#pragma once

namespace engine {
class Camera;
}

namespace Game {

class GameManager;
class GameView;

// Builds the play scene's theme background (a picture behind the world and a tint behind the
// grid) and the HUD over it for the run's mode: the top row (pause, help, theme, diamonds), the
// mode panels (Classic turn and best, level score bar with stars, Hundred score and levels), the
// tool bar, the recall button, the Gravity bar, the hammer overlay and the speed-up notice. The
// buttons are bound to the handlers of the playfield manager and the launcher. Texts go through
// the text tables.
GameView* BuildGameView(GameManager& manager, engine::Camera& camera);

// Registers the count-in tip "BallTipsPrefab" and the flying ball "Prefabs/DisPlayBall" for every
// engine of the process.
void RegisterHudTemplates();

}  // namespace Game
