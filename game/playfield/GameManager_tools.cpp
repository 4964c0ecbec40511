// Pickup effects, bombs, the paid tools (hammer, earthquake, clearing the bottom row) and the
// play scene's buttons.
#include <cstdlib>
#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/effects/EffectManager.h"
#include "game/play/Cell.h"
#include "game/play/Pickups.h"
#include "game/play/Player.h"
#include "game/playfield/GameManager.h"
#include "game/run/RunDialogs.h"
#include "game/run/Utils.h"

namespace Game {
namespace {

// Time between the start of the hammer effect and the destruction of the target in HammerDestory.
// hammerBlow_ stays set for this long, so further taps are ignored.
constexpr float kHammerSeconds = 0.6f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.3f;
constexpr int kShakeVibrato = 30;
// Amount that Bomb_OnCollisionLast passes to PropReduce for each neighbour. The earthquake uses
// the same call with a far smaller amount, but on every reducible cell in the grid.
constexpr int kBombReduce = 5000;
constexpr int kEarthquakeReduce = 10;
constexpr int kVideoBalls = 10;
constexpr int kGravityVideoBalls = 2;

}  // namespace

// Takes the pickup out of both the cell list and its slot, so row, column and bottom-row scans
// stop finding it. The balls are only counted here: TurnStep or Revive passes ballToAddCount to
// the launcher and resets it.
void GameManager::AddBall_OnCollision(BaseCell* sender) {
    if (!sender) return;
    ForgetCell(sender);
    LeaveSlot(*sender);
    if (!dropBallObj) dropBallObj = engine::Resources::LoadTemplate("Prefabs/DropBall");
    // A sender that is not an AddBall counts as one ball. With a Count() of 3, the loop places
    // three markers at the same position and raises ballToAddCount by 3.
    const auto* pickup = dynamic_cast<const AddBall*>(sender);
    const int count = pickup ? pickup->Count() : 1;
    for (int i = 0; i < count; ++i) {
        // The test covers only the visible marker. If the template fails to load, the ball is
        // still counted below.
        if (dropBallObj)
            dropBalls.emplace_back(
                engine::Instantiate(dropBallObj, sender->transform()->position(), engine::Quaternion::Identity()));
        ++ballToAddCount;
    }
}

void GameManager::AddDiamond_OnCollision(BaseCell* sender) {
    if (!sender) return;
    ForgetCell(sender);
    LeaveSlot(*sender);
    Utils::AddDiamond(1, engine::Vector3::Zero());
}

// Walks a separate list rather than `cells`, because destroying a cell erases it from `cells`
// through ForgetCell. BallHit gets nullptr because no ball made the hit.
void GameManager::HitAll(const std::optional<CellList>& hit) {
    if (!hit) return;
    for (const auto& cell : *hit)
        if (cell) cell->BallHit(nullptr);
}

// The pickup is only marked, so it stays in the grid and can fire again during the same turn;
// OnTurnEnded removes it through DestroyDelayCellList. Marking comes before the range check, so a
// sender with a row outside the table is still removed.
void GameManager::ClearRow_OnCollision(BaseCell* sender) {
    if (!sender) return;
    AddToDelayCellListWaitDestroy(sender);
    const auto hit = GetRowCells(*sender);
    if (!hit) return;
    HitAll(hit);
    if (EffectManager* effects = EffectManager::Ins()) effects->ShowRowEffect({0, sender->transform()->position().y});
}

void GameManager::ClearColumn_OnCollision(BaseCell* sender) {
    if (!sender) return;
    AddToDelayCellListWaitDestroy(sender);
    const auto hit = GetColumnCells(*sender);
    // An empty optional means the sender's column is out of range and ends the call without an
    // effect. An empty list is a valid result: nothing is hit, but the column effect still plays.
    if (!hit) return;
    HitAll(hit);
    if (EffectManager* effects = EffectManager::Ins()) effects->ShowColumnEffect({sender->transform()->position().x, 0});
}

void GameManager::ClearX_OnCollision(BaseCell* sender) {
    if (!sender) return;
    AddToDelayCellListWaitDestroy(sender);
    const auto hit = GetXCells(*sender);
    if (!hit) return;
    HitAll(hit);
    if (EffectManager* effects = EffectManager::Ins()) effects->ShowXEffect(sender->transform()->position().ToVector2());
}

// GetNeighborCells can return null entries, hence the test in the loop. The bomb itself is neither
// marked nor removed here.
void GameManager::Bomb_OnCollisionLast(BaseCell* sender) {
    if (!sender) return;
    if (EffectManager* effects = EffectManager::Ins()) effects->ShowBombEffect(sender->transform()->position().ToVector2());
    for (const auto& neighbour : GetNeighborCells(*sender))
        if (neighbour) neighbour->PropReduce(kBombReduce);
}

// Several balls can hit the same pickup in one turn. Keeping one entry per cell stops
// DestroyDelayCellList from calling OnDestroyedByBall on it repeatedly.
void GameManager::AddToDelayCellListWaitDestroy(BaseCell* cell) {
    for (const auto& marked : delayDestoryCells)
        if (marked.Get() == cell) return;
    delayDestoryCells.emplace_back(cell);
}

// Rows and diagonals reach every row of the slot table: cells are placed and moved down to the
// lowest rows, below the visible row count.
std::optional<GameManager::CellList> GameManager::GetRowCells(const BaseCell& cell) const {
    if (cell.RowIndex < 0 || cell.RowIndex >= maxNumberOfRaw) return std::nullopt;
    CellList found;
    for (const auto& other : cells)
        if (other && other.Get() != &cell && other->RowIndex == cell.RowIndex) found.push_back(other);
    // The sender is left out of the result, so a row pickup does not hit itself.
    return found;
}

std::optional<GameManager::CellList> GameManager::GetColumnCells(const BaseCell& cell) const {
    if (cell.ColumnIndex < 0 || cell.ColumnIndex >= numberOfColumn) return std::nullopt;
    CellList found;
    for (const auto& other : cells)
        if (other && other.Get() != &cell && other->ColumnIndex == cell.ColumnIndex) found.push_back(other);
    return found;
}

// Walks all rows and takes the two cells whose column distance equals the row distance. For a
// sender at row 5, column 3, row 3 gives d = 2 and so columns 1 and 5.
std::optional<GameManager::CellList> GameManager::GetXCells(const BaseCell& cell) const {
    if (cell.ColumnIndex < 0 || cell.ColumnIndex >= numberOfColumn) return std::nullopt;
    const int r = cell.RowIndex;
    const int c = cell.ColumnIndex;
    CellList found;
    for (int i = 0; i < maxNumberOfRaw; ++i) {
        // In the sender's own row d would be 0, and both lookups would return the sender itself.
        if (i == r) continue;
        const int d = std::abs(r - i);
        // Far rows give columns outside the grid: from row 5, column 3, row 0 asks for column -2.
        // The code relies on SlotCell to answer null there.
        if (BaseCell* left = SlotCell(i, c - d)) found.emplace_back(left);
        if (BaseCell* right = SlotCell(i, c + d)) found.emplace_back(right);
    }
    return found;
}

// Returns one entry for each of the eight surrounding offsets, including null ones where SlotCell
// finds no cell, so callers must test each entry.
GameManager::CellList GameManager::GetNeighborCells(const BaseCell& cell) const {
    const int r = cell.RowIndex;
    const int c = cell.ColumnIndex;
    CellList found;
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (dr != 0 || dc != 0) found.emplace_back(SlotCell(r + dr, c + dc));
    return found;
}

// Switches hammer mode on or off and announces the new state. Nothing is charged here; payment is
// made in HarmDestoryOneCell when a cell is chosen.
void GameManager::UsingHarmerClick() {
    isUsingHarmer = !isUsingHarmer;
    EventManager::EventGameHammerUsed.Trigger({isUsingHarmer});
}

// One charge per blow: a tap while a blow is under way does nothing.
void GameManager::HarmDestoryOneCell(BaseCell& cell) {
    if (hammerBlow_) return;
    // The callback holds Refs instead of raw pointers, so it can test whether the manager still
    // exists, and HammerDestory can do the same for the cell.
    const engine::Ref<GameManager> self(this);
    const engine::Ref<BaseCell> target(&cell);
    Utils::UseDiamond(Constants::HammerPropCost, [self, target] {
        if (!self) return;
        Utils::DiamondStatistics("消耗", "锤子按钮", Constants::HammerPropCost);
        Utils::DifferentModleStatics("清除一格");
        self->hammerBlow_ = true;
        self->StartRoutine(self->HammerDestory(target));
    });
}

engine::Routine GameManager::HammerDestory(engine::Ref<BaseCell> cell) {
    if (EffectManager* effects = EffectManager::Ins(); cell && effects)
        effects->ShowHammerEffect(cell->transform()->position().ToVector2());
    co_await engine::WaitSeconds{kHammerSeconds};
    // The cell may have gone during the wait, so it is tested again. The resets below run either
    // way; otherwise hammerBlow_ would stay set and block every later blow.
    if (cell && cell->OnDestroyedByBall) cell->OnDestroyedByBall(cell.Get());
    isUsingHarmer = false;
    hammerBlow_ = false;
    EventManager::EventGameHammerUsed.Trigger({false});
}

void GameManager::earthShake() {
    const engine::Ref<GameManager> self(this);
    Utils::UseDiamond(Constants::EarthQuickPropCost, [self] {
        if (!self) return;
        Utils::DiamondStatistics("消耗", "地震按钮", Constants::EarthQuickPropCost);
        Utils::DifferentModleStatics("地震按钮");
        auto reduceAll = [self] {
            if (!self) return;
            // The targets are collected first because a reduction that destroys a cell would
            // change `cells` during the loop.
            CellList reducible;
            for (const auto& cell : self->cells)
                if (cell && cell->isCellCanBeReduce) reducible.push_back(cell);
            for (const auto& cell : reducible)
                if (cell) cell->PropReduce(kEarthquakeReduce);
        };
        engine::Camera* camera = engine::Camera::main();
        // Without a main camera there is no shake whose end could trigger the reduction, so it is
        // applied at once.
        if (!camera) {
            reduceAll();
            return;
        }
        engine::Tween::ShakePosition(*camera->transform(), kShakeSeconds, {kShakeStrength, kShakeStrength, 0},
                                     kShakeVibrato)
            ->OnComplete(reduceAll);
    });
}

void GameManager::ReMoveBottomRowItems(bool isRevival) {
    // Checked before UseDiamond, so no payment is requested while the grid moves or when no rows
    // remain.
    if (IsMoving() || bottomRowIndex == 0) return;
    const engine::Ref<GameManager> self(this);
    // A revival takes the same path at a cost of 0.
    Utils::UseDiamond(isRevival ? 0 : Constants::ClearRowPropCost, [self, isRevival] {
        if (self) self->RemoveBottomRow(isRevival);
    });
}

void GameManager::RemoveBottomRow(bool isRevival) {
    // The free clearing of a revival is no use of the tool: it sends no tool analytics.
    if (!isRevival) {
        Utils::DiamondStatistics("消耗", "清除最后一行按钮", Constants::ClearRowPropCost);
        Utils::DifferentModleStatics("清除一行");
    }
    // Height of the row effect if the search finds no cells.
    float y = -10;
    CellList found;
    // Climbs past empty rows to the lowest occupied one. If bottomRowIndex is 7 and rows 7 and 6
    // are empty, the cells of row 5 are taken and bottomRowIndex ends at 4, because the row being
    // cleared is also stepped over.
    while (found.empty() && bottomRowIndex > 0) {
        for (const auto& cell : cells)
            if (cell && cell->RowIndex == bottomRowIndex) found.push_back(cell);
        if (!found.empty()) y = found.front()->transform()->position().y;
        --bottomRowIndex;
    }
    for (const auto& cell : found)
        if (cell && cell->OnDestroyedByBall) cell->OnDestroyedByBall(cell.Get());
    if (EffectManager* effects = EffectManager::Ins()) effects->ShowRowEffect({0, y});
    // An emptied grid ends the turn; a revival hands the aim back itself.
    if (bottomRowIndex == 0 && mode_ != ::GameType::Hundred && !isRevival) OnTurnEnded();
}

void GameManager::AddBallByProp() {
    const engine::Ref<GameManager> self(this);
    Utils::ShowVideo([self] {
        Utils::DifferentModleStatics("加球按钮");
        // The launcher is looked up when the callback runs, not when the button is pressed, so a
        // scene that has closed meanwhile gives null and no balls are added.
        Player* launcher = self ? self->Launcher() : nullptr;
        if (!launcher) return;
        launcher->AddBallByProp(kVideoBalls);
        self->HandAimToLauncher(*launcher);
    });
}

void GameManager::AddGravityBallByProp() {
    const engine::Ref<GameManager> self(this);
    Utils::ShowVideo([self] {
        Utils::DifferentModleStatics("重力模式加球");
        Player* launcher = self ? self->Launcher() : nullptr;
        if (!launcher) return;
        launcher->AddBallByProp(kGravityVideoBalls);
        // Gives the aim back through the same path as a normal turn, so the phase and the launcher
        // change together.
        self->HandAimToLauncher(*launcher);
    });
}

void GameManager::OnVideoBtnClick() {
    Utils::ShowVideo([] {
        Utils::DifferentModleStatics("观看视频加钻石");
        Utils::DiamondStatistics("获得", "普通关卡看视频", Constants::VideoGetDiamond);
        Utils::AddDiamond(Constants::VideoGetDiamond, engine::Vector3::Zero());
    });
}

void GameManager::OnPauseBtnClick() {
    // Until the game is initialised, a press opens no dialog and sends no analytics.
    if (!IsGameInited()) return;
    Utils::DifferentModleStatics("暂停按钮");
    RunDialogs::ShowPause();
}

void GameManager::OnHelpBtnClick() {
    Utils::DifferentModleStatics("帮助按钮");
    RunDialogs::ShowExplain();
}

void GameManager::OnChangeThemeClick() {
    Utils::DifferentModleStatics("切换主题");
    Utils::SetGameTheme(!Utils::GetGameTheme());
}

}  // namespace Game
