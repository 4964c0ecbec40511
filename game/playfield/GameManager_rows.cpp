// Row generation of Classic and Gravity, level placement and bring-in, cell preparation and the
// rising range of brick numbers.
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/json/NumberText.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/play/Bomb.h"
#include "game/play/Cell.h"
#include "game/play/Pickups.h"
#include "game/playfield/GameManager.h"

namespace Game {
namespace {

constexpr float kAppearSeconds = 0.2f;
// A square brick's outline is 0.9 units wide, so at this scale it fills 0.945 of a step and a thin
// gap to its neighbours remains.
constexpr float kAppearScale = 1.05f;  // of the grid step
// New cells grow in from this part of their size: at zero their colliders would have no area.
constexpr float kAppearFrom = 0.1f;
constexpr float kGravityMostTurn = 90.5f;

}  // namespace

// With weights {2, 1, 1} a draw of 2 gives index 1: the first sum, 2, is not above the draw, the
// second, 3, is. A zero weight adds nothing to the sum, so such an entry is passed over unless it
// is last and the draw equals the total.
int GameManager::PickWeighted(const std::vector<float>& weights, float r) {
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum > r) return static_cast<int>(i);
    }
    // Also catches a draw left over by rounding. Without weights the result is -1, which
    // CreateBrick takes as no brick.
    return static_cast<int>(weights.size()) - 1;
}

void GameManager::CreateLine() {
    const int a = engine::Random::Range(0, numberOfColumn);
    for (int i = 0; i < numberOfColumn; ++i) {
        // Mind the argument order: CreatBrick takes row then column, CreateBrick column then row.
        // The pickup in column a is placed without a chance draw, so that column gets no brick.
        if (i == a)
            CreatBrick(0, a, addBallPrefab.Get(), 1);
        else if (brickProbability > engine::Random::Range(0.0f, maxSpawnProbability))
            CreateBrick(i, 0);
    }
}

// The bricks appear at row 10, far below the container, and rise from there; this line has no ball
// pickup.
void GameManager::CreateGravityLine() {
    for (int i = 0; i < numberOfGravityColumn; ++i)
        if (brickProbability > engine::Random::Range(0.0f, maxSpawnProbability)) CreateBrick(i, 10);
}

BaseCell* GameManager::CreateBrick(int x, int y) {
    const float r = engine::Random::Range(0.0f, maxCellProbability);
    const auto& templates = IsGravity() ? gravityBrickPrefabs : brickPrefabs;
    const auto& weights = IsGravity() ? gravityBrickProbabilities : brickProbabilities;
    // The index fits the templates because CheckSettings compared the lengths of both lists.
    const int pick = PickWeighted(weights, r);
    if (pick < 0) return nullptr;
    float turn = 0;
    float size = kAppearScale * stepX;
    if (IsGravity()) {
        turn = engine::Random::Range(0.0f, kGravityMostTurn);
        size *= Constants::GravityBrickScale;
    }
    // Shown at row y, entered into the slot table by the next move of the grid.
    BaseCell* cell = PlaceCell(templates[static_cast<size_t>(pick)].Get(), GetPositionFromModel(x, y), x, size, turn);
    if (!cell) return nullptr;
    // The row is recorded as 0 even for a Gravity brick shown at row 10, so the index and the
    // position differ at first.
    cell->RowIndex = 0;
    cell->ColumnIndex = x;
    // A value of 0 asks InitCell to draw the number from the current range.
    InitCell(*cell, 0);
    return cell;
}

// Here x is the row and y the column, the reverse of CreateBrick, which is why they are swapped
// for GetPositionFromModel. Unlike CreateBrick, it enters the cell into the slot table at once.
BaseCell* GameManager::CreatBrick(int x, int y, const engine::SceneObject* cellTemplate, int value) {
    bottomRowIndex = std::max(bottomRowIndex, x);
    BaseCell* cell = PlaceCell(cellTemplate, GetPositionFromModel(y, x), x, kAppearScale * stepX, 0);
    if (!cell) return nullptr;
    cell->RowIndex = x;
    cell->ColumnIndex = y;
    // EnterSlot reads the row and column from the cell, so both must be set first.
    EnterSlot(*cell);
    InitCell(*cell, value);
    return cell;
}

// The cell joins the list before it has a row, a column or a number; both callers fill these in
// right after. On null nothing was added to the cells, and the caller has nothing to undo.
BaseCell* GameManager::PlaceCell(const engine::SceneObject* cellTemplate, engine::Vector3 localPosition, int nameIndex,
                                 float size, float turnDegrees) {
    if (!cellTemplate) {
        engine::Debug::LogError("GameManager: a cell has no template");
        return nullptr;
    }
    engine::SceneObject* object = engine::Instantiate(cellTemplate, gridContainer->transform());
    object->SetName(object->name() + "_" + foundation::json::number_text::IntegerText(nameIndex));
    engine::Transform* placed = object->transform();
    if (turnDegrees != 0) placed->SetLocalRotation(engine::Quaternion::Euler(0, 0, turnDegrees));
    // The small scale is set before the tween starts, so growth begins at a tenth of the final
    // size instead of at the template's own scale.
    placed->SetLocalScale(engine::Vector3::One() * (size * kAppearFrom));
    engine::Tween::Scale(*placed, {size, size, size}, kAppearSeconds);
    placed->SetLocalPosition(localPosition);
    auto* cell = object->GetComponent<BaseCell>();
    if (!cell) {
        engine::Debug::LogError("GameManager: the cell template " + cellTemplate->name() + " has no cell behaviour");
        // The copy already hangs in the grid container, so it is destroyed here rather than left
        // as a picture no list knows.
        engine::Destroy(object);
        return nullptr;
    }
    const engine::Ref<GameManager> self(this);
    cell->OnDestroyedByBall = [self](BaseCell* destroyed) {
        if (self) self->Cell_OnDestroyedByBall(destroyed);
    };
    cells.emplace_back(cell);
    return cell;
}

// Gives the cell its number and its collision callback according to its kind. Numbered bricks get
// no callback here; bombs and pickups each get the manager method that carries out their effect.
void GameManager::InitCell(BaseCell& cell, int defaultValue) {
    const engine::Ref<GameManager> self(this);
    // Turns a manager method into a cell callback. The returned lambda copies the Ref and the
    // method pointer, so it stays usable after InitCell returns and does nothing when the Ref is
    // empty.
    auto handler = [self](void (GameManager::*method)(BaseCell*)) {
        return [self, method](BaseCell* sender) {
            if (self) (self.Get()->*method)(sender);
        };
    };
    // A positive value, as from a level file, is used as it is; 0 or less draws between the
    // current minimum and maximum, passed as maximum + 1 so that the maximum can come up too.
    auto number = [&] {
        return defaultValue > 0 ? defaultValue
                                : engine::Random::Range(currentMinCellCount, currentMaxCellCount + 1);
    };
    switch (cell.type) {
        case CellType::Square:
        case CellType::Triangle0:
        case CellType::Triangle90:
        case CellType::Triangle180:
        case CellType::Triangle270:
        case CellType::GravitySquare:
        case CellType::GravityTriangle:
        case CellType::GravityPentagon:
        case CellType::GravityHexagon:
        case CellType::GravityCircle:
            // The kind is a field and not bound to the class, so the cast is tested; a cell of
            // another class keeps the count it came with.
            if (auto* brick = dynamic_cast<Cell*>(&cell)) {
                brick->SetCount(number());
                brick->SetColors(cellColors, colorStep);
            }
            return;
        case CellType::Bomb:
            if (auto* bomb = dynamic_cast<::Bomb*>(&cell)) bomb->SetCount(number());
            cell.onCollision = handler(&GameManager::Bomb_OnCollisionLast);
            return;
        case CellType::AddBall:
            // A level file may leave the number at 0, and such a pickup still counts as 1.
            if (auto* pickup = dynamic_cast<AddBall*>(&cell)) pickup->SetCount(defaultValue < 2 ? 1 : defaultValue);
            cell.onCollision = handler(&GameManager::AddBall_OnCollision);
            return;
        case CellType::AddDiamond: cell.onCollision = handler(&GameManager::AddDiamond_OnCollision); return;
        case CellType::ClearRow: cell.onCollision = handler(&GameManager::ClearRow_OnCollision); return;
        case CellType::ClearColumn: cell.onCollision = handler(&GameManager::ClearColumn_OnCollision); return;
        case CellType::XBreaker: cell.onCollision = handler(&GameManager::ClearX_OnCollision); return;
    }
    // Each case above returns, so only a kind without a case gets here; a new kind needs its case
    // before a template may use it.
    throw std::out_of_range("GameManager: unknown cell kind " +
                            foundation::json::number_text::IntegerText(static_cast<int>(cell.type)));
}

// With the default settings the maximum rises by 2 each turn and the minimum by 1 every fourth
// turn: calls for turns 1 to 4 take the range 1–2 to 2–10. The tests for a positive interval
// switch a rise off at 0 and keep the modulo from dividing by zero.
void GameManager::UpgradeDifficulty() {
    if (nTurnToUpgradeMinCellCount > 0 && nTurn % nTurnToUpgradeMinCellCount == 0)
        currentMinCellCount += upgradeMinCellCount;
    if (nTurnToUpgradeMaxCellCount > 0 && nTurn % nTurnToUpgradeMaxCellCount == 0)
        currentMaxCellCount += upgradeMaxCellCount;
}

// The level's last rows × columns cells are placed at once from grid row 1 down, so a level that
// fits the grid has its top file row in row 1 (a partly filled last row in the lowest row, from the
// left), and a taller one its bottom file row in row numberOfRow; taller levels bring in one more
// file row per turn from the second turn on. The level's row count ("SIZE ") decides whether rows
// come in and how tall the slot table is; it keeps at least its own rows, so a short level's cells
// stay in it as they move down.
void GameManager::InitLevel() {
    // Counted when a level is entered, before it is loaded, so listeners get 1 for the first
    // level.
    if (mode_ == ::GameType::Hundred) {
        ++totalPassLevel;
        EventManager::EventGameHundredScoreChanged.Trigger({currentScores, totalPassLevel});
    }
    GameModel* model = GameModel::Ins();
    if (!model) {
        engine::Debug::LogError("GameManager: a level run without a run model");
        ReturnToMenu();
        return;
    }
    LevelResult loaded = model->LoadLevelFromLocal();
    levelEditorBase = LevelPalette::Load();
    // Without level data or palette the run never reaches StartGame; the menu is loaded instead.
    if (!loaded || !levelEditorBase) {
        ReturnToMenu();
        return;
    }
    _levelData = loaded.level();
    totalStarScores = _levelData->star3;
    const int rows = _levelData->Rows(numberOfColumn);
    if (rows > numberOfRow) needGenerateNewLine = true;
    // The table only ever grows: a 20-row level raises it from 15 to 20 rows, and a short one
    // leaves it alone. Rebuilding empties the slots, so it has to come before PlaceLevelStart.
    if (rows > maxNumberOfRaw) {
        maxNumberOfRaw = rows;
        BuildSlotTable();
    }
    // Set before any cell is placed, because PlaceLevelCell compares each index with it. A
    // negative index means there is nothing to wait for, so generateAll is true at once.
    dataIndex = _levelData->FirstCellIndex();
    generateAll = dataIndex < 0;
    // LoadNewLine goes on from this count, so it must cover exactly the rows PlaceLevelStart puts
    // down.
    rowsIn_ = _levelData->StartRowCount(numberOfRow, numberOfColumn);
    PlaceLevelStart();
    StartGame(_levelData->startBalls, _levelData->ballPosition);
}

void GameManager::LoadNewLine() {
    if (!_levelData || _levelData->AllRowsIn(rowsIn_, numberOfColumn)) return;
    levelEditorBase = LevelPalette::Load();
    // New rows enter at grid row 0, above the starting rows, which begin at row 1. The span is
    // chosen by the rows already in, so the counter is raised only afterwards.
    PlaceLevelRow(_levelData->RowSpan(rowsIn_, numberOfColumn), 0);
    ++rowsIn_;
}

// Needs _levelData, which InitLevel has just filled. With 8 rows of 7 and 70 cells, first is 14:
// cell 69 has b = 55 and goes to row 8, column 6, and cell 14 to row 1, column 0. With 20 cells
// first is 0, and the last cell lands in row 3, column 5.
void GameManager::PlaceLevelStart() {
    const int n = static_cast<int>(_levelData->levelSquares.size());
    const int first = std::max(0, n - numberOfRow * numberOfColumn);
    for (int i = n - 1; i >= first; --i) {
        const int b = i - first;
        PlaceLevelCell(i, b / numberOfColumn + 1, b % numberOfColumn);
    }
}

// One file row, right to left, into a grid row.
void GameManager::PlaceLevelRow(LevelData::Span span, int gridRow) {
    if (!_levelData || !levelEditorBase) return;
    // The end of the span is exclusive, and the column is the distance from its beginning.
    for (int i = span.end - 1; i >= span.begin; --i) PlaceLevelCell(i, gridRow, i - span.begin);
}

void GameManager::PlaceLevelCell(int index, int gridRow, int column) {
    if (!_levelData || !levelEditorBase) return;
    const int code = _levelData->levelSquares[static_cast<size_t>(index)];
    // Cells are placed from the end of the file backwards, so this index comes up after the ones
    // behind it. The test stands before the early returns, so a cell without a template still sets
    // the flag.
    if (index == dataIndex) generateAll = true;
    // Codes below 1 are empty slots and are skipped without a log entry.
    if (code < 1) return;
    const ItemKind* entry = levelEditorBase->Entry(code);
    const engine::SceneObject* cellTemplate = entry ? entry->Template() : nullptr;
    if (!cellTemplate) {
        engine::Debug::LogWarning("GameManager: level cell code " + foundation::json::number_text::IntegerText(code) +
                                  " has no template; the slot stays empty");
        return;
    }
    CreatBrick(gridRow, column, cellTemplate, _levelData->levelSquaresNumber[static_cast<size_t>(index)]);
}

// Reads the whole table, including rows below the visible grid that GetCell refuses, and logs
// nothing for neighbours past the edge.
BaseCell* GameManager::SlotCell(int row, int column) const {
    if (row < 0 || row >= maxNumberOfRaw || column < 0 || column >= slotColumns_) return nullptr;
    return nodes[static_cast<size_t>(column + row * slotColumns_)].cell.Get();
}

// Replaces whatever the slot held. A cell outside the table gets no slot but stays in the cells
// list.
void GameManager::EnterSlot(BaseCell& cell) {
    if (Node* node = GetNode(cell.RowIndex, cell.ColumnIndex)) node->cell = &cell;
}

void GameManager::LeaveSlot(const BaseCell& cell) {
    if (cell.RowIndex < 0 || cell.RowIndex >= maxNumberOfRaw || cell.ColumnIndex < 0 || cell.ColumnIndex >= slotColumns_)
        return;
    Node& node = nodes[static_cast<size_t>(cell.ColumnIndex + cell.RowIndex * slotColumns_)];
    // Clears the slot only while it still holds this cell. If another cell has already been
    // entered there, as can happen when rows shift one after another, that newer entry must
    // survive.
    if (node.cell.Get() == &cell) node.cell = nullptr;
}

}  // namespace Game
