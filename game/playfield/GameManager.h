#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "foundation/base/Singleton.h"
#include "game/core/GameType.h"
#include "game/playfield/Node.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

namespace Game {

// What the playfield hands the launcher when it sets the scene up.
struct LauncherSettings {
    float speed = 0;           // launch speed of every ball
    float spawnFrequency = 0;  // seconds between two balls of a volley
    float ballScale = 0;       // factor on the scale of every ball and trajectory dot
    engine::Rect screenRect;   // the play area; the launcher is clamped into it
};

// The playfield manager of the play scene: fits the play area to the screen, places the walls,
// the grid container and the launcher, computes the grid step and builds the slot table when it
// wakes, and answers the slot geometry. The scene's settings (the public fields) must be filled
// before the object becomes active.
//
// Templates and weights of different lengths stop the set-up: the error is logged, the manager
// stays disabled (it starts no run) and the menu scene is loaded.
class GameManager final : public foundation::Singleton<GameManager> {
public:
    void Awake() override;
    void RemapReferences(engine::ReferenceRemapper& remapper) override;

    // Local position of the slot of column `x` and row `y` inside the grid container.
    [[nodiscard]] engine::Vector3 GetPositionFromModel(int x, int y) const;
    // The cell in a slot; none outside rows 0 to numberOfRow - 1 and columns 0 to
    // numberOfColumn - 1, and none (logged) past the end of the slot table.
    [[nodiscard]] BaseCell* GetCell(int row, int column);
    // The slot of a row and column; none (logged) past the end of the slot table, so a cell moved
    // or placed beyond it is left out of the table.
    [[nodiscard]] Node* GetNode(int row, int column);
    // Places the launcher at `x` relative to the play width (-1 left edge, 1 right edge), resting
    // above the floor; in Gravity at the top, centred.
    void PlacePlayer(float x);

    [[nodiscard]] float StepX() const { return stepX; }
    [[nodiscard]] float HalfWidth() const { return halfWidth; }
    [[nodiscard]] engine::Rect ScreenRect() const { return screenRect; }
    [[nodiscard]] engine::Vector3 BottomLimit() const { return bottomLimit; }
    [[nodiscard]] float MaxCellProbability() const { return maxCellProbability; }
    [[nodiscard]] float MaxSpawnProbability() const { return maxSpawnProbability; }
    [[nodiscard]] int MaxNumberOfRaw() const { return maxNumberOfRaw; }
    [[nodiscard]] const std::vector<Node>& Nodes() const { return nodes; }
    [[nodiscard]] const LauncherSettings& GetLauncherSettings() const { return launcher_; }
    // The mode the scene was set up for.
    [[nodiscard]] ::GameType Mode() const { return mode_; }
    // The mode of the run to play: the run model's, Classic when there is none.
    [[nodiscard]] static ::GameType CurrentRunMode();

    // Settings of the scene.
    float speed = 10;
    float gravityModelSpeed = 5;
    float spawnFrequency = 0.25f;
    int numberOfRow = 8;
    int numberOfColumn = 7;
    int numberOfGravityColumn = 7;
    int nTurnToUpgradeMaxCellCount = 1;
    int upgradeMaxCellCount = 2;
    int nTurnToUpgradeMinCellCount = 4;
    int upgradeMinCellCount = 1;
    std::vector<engine::Color> cellColors;
    int colorStep = 10;
    float brickProbability = 0.3f;
    float emptyProbabilty = 0.2f;
    std::vector<engine::Ref<engine::SceneObject>> brickPrefabs;
    std::vector<engine::Ref<engine::SceneObject>> gravityBrickPrefabs;
    std::vector<float> brickProbabilities;
    std::vector<float> gravityBrickProbabilities;
    engine::Ref<engine::SceneObject> addBallPrefab;
    engine::Ref<engine::BoxCollider2D> leftWall;
    engine::Ref<engine::BoxCollider2D> rightWall;
    engine::Ref<engine::BoxCollider2D> bottomWall;
    engine::Ref<engine::BoxCollider2D> topWall;
    engine::Ref<engine::SceneObject> player;  // the launcher's object
    engine::Ref<engine::SceneObject> GravityTopLimit;
    engine::Ref<engine::SceneObject> gridContainer;

private:
    // The set-up steps, in order; false when the scene cannot be set up.
    [[nodiscard]] bool CheckSettings() const;
    void FitScreen();
    void SetUpGrid();
    void PlaceBounds();
    void SetUpPlayer();
    void BuildSlotTable();
    void ReturnToMenu();
    [[nodiscard]] bool IsGravity() const { return mode_ == ::GameType::Gravity; }

    ::GameType mode_ = ::GameType::Classic;
    engine::Rect screenRect;
    float halfWidth = 0;
    float stepX = 0;
    float maxCellProbability = 0;
    float maxSpawnProbability = 0;
    int maxNumberOfRaw = 15;
    int slotColumns_ = 0;  // columns of the slot table
    std::vector<Node> nodes;
    engine::Vector3 bottomLimit;
    LauncherSettings launcher_;
};

}  // namespace Game
