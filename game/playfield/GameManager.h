#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"
#include "foundation/base/Singleton.h"
#include "game/core/GameType.h"
#include "game/core/LevelData.h"
#include "game/core/LevelPalette.h"
#include "game/playfield/Node.h"

namespace engine {
class BoxCollider2D;
class SceneObject;
}  // namespace engine

namespace Game {

class Player;

// The phases of a run, in the order a turn passes through them; Dialog is the revival offer, Over
// follows a result dialog.
enum class RunPhase { CountIn, TurnStep, Aiming, Volley, Dialog, Over };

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
// before the object becomes active. On its first frame it starts the run of the current mode and
// drives it: rows and level placement (GameManager_rows.cpp), the turn loop with loss, warning,
// scoring and game over (GameManager_turn.cpp), pickups, bombs and the paid tools
// (GameManager_tools.cpp).
//
// Templates and weights of different lengths stop the set-up: the error is logged, the manager
// stays disabled (it starts no run) and the menu scene is loaded.
class GameManager final : public foundation::Singleton<GameManager> {
public:
    using CellList = std::vector<engine::Ref<BaseCell>>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Run start.
    void StartGame(int initBalls, float x);
    void StartPlayer(int initBalls, float x);
    void DisplayPlayer(bool isShown);

    // Rows and levels.
    void CreateLine();
    void CreateGravityLine();
    BaseCell* CreateBrick(int x, int y);
    BaseCell* CreatBrick(int x, int y, const engine::SceneObject* cellTemplate, int value);
    void InitCell(BaseCell& cell, int defaultValue);
    void UpgradeDifficulty();
    void InitLevel();
    void LoadNewLine();
    // The template of a draw r in [0, total of the weights]: the first whose running sum exceeds r,
    // the last for a draw equal to the total.
    [[nodiscard]] static int PickWeighted(const std::vector<float>& weights, float r);

    // The turn loop.
    void NextTurn();
    void OnTurnEnded();
    void MoveGrid();
    [[nodiscard]] bool CheckLoose();
    void CheckShowWaring();
    void ShowWaring();
    void GameOver();
    void DestroyDelayCellList();
    void DestroyBottomPropCellList();
    void Cell_OnDestroyedByBall(BaseCell* cell);
    void CheckHundredBallWin();
    void ClearAllCell();

    // Pickups and bombs (the cells' "collision" callbacks).
    void AddBall_OnCollision(BaseCell* sender);
    void AddDiamond_OnCollision(BaseCell* sender);
    void ClearRow_OnCollision(BaseCell* sender);
    void ClearColumn_OnCollision(BaseCell* sender);
    void ClearX_OnCollision(BaseCell* sender);
    void Bomb_OnCollisionLast(BaseCell* sender);
    void AddToDelayCellListWaitDestroy(BaseCell* cell);
    [[nodiscard]] std::optional<CellList> GetRowCells(const BaseCell& cell) const;
    [[nodiscard]] std::optional<CellList> GetColumnCells(const BaseCell& cell) const;
    [[nodiscard]] std::optional<CellList> GetXCells(const BaseCell& cell) const;
    [[nodiscard]] CellList GetNeighborCells(const BaseCell& cell) const;

    // Tools and buttons.
    void UsingHarmerClick();
    void HarmDestoryOneCell(BaseCell& cell);
    void earthShake();
    void ReMoveBottomRowItems(bool isRevival);
    void AddBallByProp();
    void AddGravityBallByProp();
    void OnVideoBtnClick();
    void OnPauseBtnClick();
    void OnHelpBtnClick();
    void OnChangeThemeClick();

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

    // Run state.
    [[nodiscard]] Player* Launcher() const;
    [[nodiscard]] const CellList& Cells() const { return cells; }
    [[nodiscard]] int NTurn() const { return nTurn; }
    [[nodiscard]] int BottomRowIndex() const { return bottomRowIndex; }
    [[nodiscard]] int CurrentMinCellCount() const { return currentMinCellCount; }
    [[nodiscard]] int CurrentMaxCellCount() const { return currentMaxCellCount; }
    [[nodiscard]] int CurrentScores() const { return currentScores; }
    [[nodiscard]] int GetStars() const { return getStars; }
    [[nodiscard]] int TotalPassLevel() const { return totalPassLevel; }
    [[nodiscard]] int BallToAddCount() const { return ballToAddCount; }
    // Where the run is. Aiming and Volley are the launcher's turn, told apart by its volley state.
    [[nodiscard]] RunPhase Phase() const;
    // A turn step is running (Hundred's steps never count: its tools work during them).
    [[nodiscard]] bool IsMoving() const { return phase_ == RunPhase::TurnStep && mode_ != ::GameType::Hundred; }
    // The start count-in has finished; the pause button works only then.
    [[nodiscard]] bool IsGameInited() const { return phase_ != RunPhase::CountIn; }
    [[nodiscard]] bool IsWin() const { return isWin; }
    [[nodiscard]] bool GenerateAll() const { return generateAll; }
    // True once a result dialog has been opened (a lost run given up, a level won): no further
    // turn starts under it.
    [[nodiscard]] bool IsRunOver() const { return phase_ == RunPhase::Over; }
    [[nodiscard]] const CellList& DelayDestoryCells() const { return delayDestoryCells; }
    [[nodiscard]] const CellList& BottomPropCells() const { return bottomPropCells; }
    [[nodiscard]] const std::vector<engine::Ref<engine::SceneObject>>& DropBalls() const { return dropBalls; }
    [[nodiscard]] const std::optional<LevelData>& CurrentLevel() const { return _levelData; }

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
    int startMinCellCount = 1;
    int startMaxCellCount = 2;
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
    bool isUsingHarmer = false;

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
    [[nodiscard]] bool IsLevelRun() const { return mode_ == ::GameType::Level || mode_ == ::GameType::Hundred; }

    // Rows.
    // A cell from its template in the grid container, growing in to `size`, with the "destroyed"
    // callback set and appended to the cells; none (logged) when the template has no cell.
    [[nodiscard]] BaseCell* PlaceCell(const engine::SceneObject* cellTemplate, engine::Vector3 localPosition,
                                      int nameIndex, float size, float turnDegrees);
    void PlaceLevelStart();
    void PlaceLevelRow(LevelData::Span span, int gridRow);
    void PlaceLevelCell(int index, int gridRow, int column);
    // The cell in a slot of the whole slot table, none outside it (quietly).
    [[nodiscard]] BaseCell* SlotCell(int row, int column) const;
    void EnterSlot(BaseCell& cell);
    void LeaveSlot(const BaseCell& cell);

    // The turn loop.
    void StartTurnStep();
    void HandAimToLauncher(Player& launcher);
    engine::Routine TurnStep();
    engine::Routine Blink(engine::Ref<engine::SceneObject> marker);
    [[nodiscard]] CellList CandidateRow() const;
    [[nodiscard]] engine::RaycastHit2D FloorRay(const BaseCell& cell) const;
    void Revive();
    void GiveUp();
    void ShowResult(bool win);
    void ForgetCell(const BaseCell* cell);

    // Tools.
    void HitAll(const std::optional<CellList>& hit);
    engine::Routine HammerDestory(engine::Ref<BaseCell> cell);
    void RemoveBottomRow(bool isRevival);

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

    // Run state.
    int currentMinCellCount = 1;
    int currentMaxCellCount = 2;
    CellList cells;
    int nTurn = 1;
    int ballToAddCount = 0;
    int bottomRowIndex = 0;
    CellList delayDestoryCells;
    CellList bottomPropCells;
    bool needGenerateNewLine = true;
    bool dontNeedMoveFirst = false;
    bool isWin = false;
    std::vector<engine::Ref<engine::SceneObject>> dropBalls;
    int totalStarScores = 0;
    int currentScores = 0;
    int totalPassLevel = 0;
    std::optional<LevelData> _levelData;
    std::optional<LevelPalette> levelEditorBase;
    int dataIndex = 0;
    bool generateAll = false;
    int rowsIn_ = 0;  // level file rows on the grid, counted from the bottom
    int comboNum = 0;
    int getStars = 0;
    RunPhase phase_ = RunPhase::CountIn;
    bool hammerBlow_ = false;  // a paid hammer blow is under way
    engine::SceneObject* dropBallObj = nullptr;
    engine::SceneObject* warningObj = nullptr;
    std::vector<std::pair<engine::Ref<BaseCell>, engine::Vector3>> moveTargets_;
};

}  // namespace Game
