// The run start, the turn loop (row, move, wait, loss test, hand-over to the launcher), the loss
// and danger rays, Level and Hundred scoring and the end of a run.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "foundation/json/NumberText.h"
#include "game/core/Constants.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/play/BaseCell.h"
#include "game/play/Player.h"
#include "game/playfield/GameManager.h"
#include "game/run/RunDialogs.h"
#include "game/run/Utils.h"
#include "game/view/BallTips.h"
#include "game/view/GameView.h"

namespace Game {
namespace {

constexpr float kTurnStepSeconds = 0.5f;  // the grid move and the wait after it
// Must be at least kWarningSteps, or the ray would end before reaching a floor at the warning
// distance.
constexpr float kRayLengthSteps = 2.25f;
constexpr float kWarningSteps = 2.0f;
constexpr float kBlinkSeconds = 0.2f;
// Each round of Blink adds 0.4 s, so the timer reads 0.4, 0.8, 1.2 and 1.6: the marker flashes
// four times.
constexpr float kBlinkUntil = 1.5f;
constexpr float kRecallSeconds = 0.5f;
constexpr int kRevivalRows = 3;

bool Exists(const engine::Ref<BaseCell>& cell) { return static_cast<bool>(cell); }

}  // namespace

void GameManager::Start() {
    if (GameView* view = GameView::Ins()) view->InitUI(mode_);
    switch (mode_) {
        case ::GameType::Level:
        case ::GameType::Hundred:
            // Level and Hundred get their first cells from InitLevel, so the flags keep the first
            // turn step from adding a row or shifting the grid.
            needGenerateNewLine = false;
            dontNeedMoveFirst = true;
            InitLevel();
            return;
        case ::GameType::Gravity:
            // Set before StartGame, so the first row and all column range checks use the Gravity
            // width.
            numberOfColumn = numberOfGravityColumn;
            StartGame(Constants::GravityStartBalls, 0);
            return;
        case ::GameType::Classic: StartGame(Constants::ClassicStartBalls, 0); return;
    }
    // Every listed mode returns above, so this is reached only when mode_ holds a value outside
    // the enumeration.
    throw std::out_of_range("GameManager: unknown mode " +
                            foundation::json::number_text::IntegerText(static_cast<int>(mode_)));
}

void GameManager::OnDestroy() {
    Singleton::OnDestroy();
    // The launcher may outlive this manager; clearing the callback keeps it from calling into a
    // destroyed object.
    if (Player* launcher = Launcher()) launcher->TurnEnded = nullptr;
}

// The count-in tip runs under the HUD; without a HUD or its template the run starts at once.
void GameManager::StartGame(int initBalls, float x) {
    nTurn = 1;
    currentMinCellCount = startMinCellCount;
    currentMaxCellCount = startMaxCellCount;
    StartPlayer(initBalls, x);
    const engine::Ref<GameManager> self(this);
    // Shared by both ways of starting: called directly when no tip can be shown, or handed to the
    // tip. It calls StartTurnStep rather than NextTurn, which refuses to run during the count-in.
    auto begin = [self] {
        if (!self) return;
        self->DisplayPlayer(true);
        self->phase_ = RunPhase::TurnStep;
        self->StartTurnStep();
    };
    engine::SceneObject* tipTemplate = engine::Resources::LoadTemplate("BallTipsPrefab");
    GameView* view = GameView::Ins();
    if (!tipTemplate || !view) {
        begin();
        return;
    }
    engine::SceneObject* tip = engine::Instantiate(tipTemplate, view->transform());
    if (auto* tips = tip->GetComponent<BallTips>()) tips->SetCount(initBalls, begin);
}

void GameManager::StartPlayer(int initBalls, float x) {
    PlacePlayer(x);
    Player* launcher = Launcher();
    if (!launcher) return;
    // Destroys the ball objects of an earlier setup before SetUpBalls makes the new set.
    for (const auto& ball : launcher->balls)
        if (ball) engine::Destroy(ball->sceneObject());
    launcher->SetUpBalls(initBalls);
}

void GameManager::DisplayPlayer(bool isShown) {
    player->SetActive(isShown);
    if (Player* launcher = Launcher()) launcher->DisplayPlayer(true);
}

void GameManager::NextTurn() {
    // Drops the request while the grid moves, after the run has ended or during the count-in, so
    // two turn steps cannot overlap through this path.
    if (IsMoving() || phase_ == RunPhase::Over || phase_ == RunPhase::CountIn) return;
    StartTurnStep();
}

void GameManager::StartTurnStep() {
    phase_ = RunPhase::TurnStep;
    StartRoutine(TurnStep());
}

RunPhase GameManager::Phase() const {
    // A volley is not stored in phase_: while phase_ says Aiming, the launcher's own state decides
    // between Aiming and Volley. Without a launcher the answer is Aiming.
    if (phase_ != RunPhase::Aiming) return phase_;
    const Player* launcher = Launcher();
    return launcher && launcher->volleyState() != VolleyState::Aiming ? RunPhase::Volley : RunPhase::Aiming;
}

void GameManager::HandAimToLauncher(Player& launcher) {
    // Set before StartTurn, so the launcher already finds the manager in the aiming phase.
    phase_ = RunPhase::Aiming;
    launcher.StartTurn();
}

// One turn step: add a row, move the grid, wait for the tweens, test for a loss, then pay out the
// collected balls and hand over the aim. The loss test comes before the payout, so after a loss
// the collected balls are still pending and Revive can credit them.
engine::Routine GameManager::TurnStep() {
    if (needGenerateNewLine) {
        switch (mode_) {
            case ::GameType::Gravity: CreateGravityLine(); break;
            case ::GameType::Level:
                // On turn 1 the opening rows of a Level are already in place from InitLevel.
                if (nTurn != 1) LoadNewLine();
                break;
            case ::GameType::Classic: CreateLine(); break;
            case ::GameType::Hundred: break;
        }
        UpgradeDifficulty();
    }
    if (!dontNeedMoveFirst) {
        // Removes the pickups that CheckShowWaring queued at the end of the previous step, before
        // the move would carry them closer to the limit.
        DestroyBottomPropCellList();
        MoveGrid();
    } else if (mode_ != ::GameType::Hundred) {
        // The skip applies once, so the next step moves the grid. Hundred keeps the flag set, and
        // its grid does not move here.
        dontNeedMoveFirst = false;
    }
    co_await engine::WaitSeconds{kTurnStepSeconds};
    // The move tweens end on this frame; the loss test reads the cells where they end.
    for (const auto& [cell, target] : moveTargets_)
        if (cell) cell->transform()->SetPosition(target);
    moveTargets_.clear();
    if (CheckLoose()) {
        GameOver();
        co_return;
    }
    Player* launcher = Launcher();
    if (IsGravity()) {
        for (const auto& marker : dropBalls)
            if (marker) engine::Destroy(marker.Get());
        dropBalls.clear();
    } else if (launcher) {
        launcher->ShowDropBallMove(dropBalls);
    }
    if (launcher) launcher->AddBall(ballToAddCount);
    // Reset after the payout so that no pickup is credited twice.
    ballToAddCount = 0;
    CheckShowWaring();
    // A cell destroyed while the step was running can win a Level run and set Over; the launcher
    // must not start a new turn then.
    if (launcher && phase_ != RunPhase::Over) HandAimToLauncher(*launcher);
}

void GameManager::MoveGrid() {
    // Gravity moves the grid up and the other modes move it down, while RowIndex grows in both. A
    // larger RowIndex therefore means nearer to the limit, not lower on the screen.
    const float step = IsGravity() ? stepX : -stepX;
    for (const auto& cell : cells) {
        if (!cell) continue;
        const engine::Vector3 target = cell->transform()->position() + engine::Vector3{0, step, 0};
        // The slot is left under the old RowIndex and entered again below under the new one;
        // changing RowIndex first would make LeaveSlot look at the wrong slot.
        LeaveSlot(*cell);
        engine::Tween::Move(*cell->transform(), target, kTurnStepSeconds);
        // The end position is kept because TurnStep snaps each cell to it before casting the loss
        // rays, so the test does not depend on how far the tween got.
        moveTargets_.emplace_back(cell, target);
        ++cell->RowIndex;
        bottomRowIndex = std::max(bottomRowIndex, cell->RowIndex);
        EnterSlot(*cell);
    }
}

// Also called by RemoveBottomRow when the tool empties the grid. If destroying the marked cells
// wins a Level run, phase_ becomes Over and NextTurn does nothing.
void GameManager::OnTurnEnded() {
    if (phase_ == RunPhase::Over) return;
    comboNum = 0;
    ++nTurn;
    DestroyDelayCellList();
    if (mode_ == ::GameType::Hundred)
        CheckHundredBallWin();
    else
        NextTurn();
}

void GameManager::DestroyDelayCellList() {
    // The list is moved out first, so a destruction callback that marks another cell does not
    // change the list being walked. The clear makes the member certainly empty, which a move alone
    // does not promise.
    const CellList marked = std::move(delayDestoryCells);
    delayDestoryCells.clear();
    for (const auto& cell : marked)
        if (cell && cell->OnDestroyedByBall) cell->OnDestroyedByBall(cell.Get());
}

void GameManager::DestroyBottomPropCellList() {
    const CellList marked = std::move(bottomPropCells);
    bottomPropCells.clear();
    for (const auto& cell : marked)
        if (cell && cell->OnDestroyedByBall) cell->OnDestroyedByBall(cell.Get());
}

// Finds the row nearest the limit that holds a cell able to cause a loss. If row 6 holds only
// pickups and row 5 has such a cell, row 5 is returned without its pickups. The result is empty
// when no row from 1 up qualifies.
GameManager::CellList GameManager::CandidateRow() const {
    for (int row = bottomRowIndex; row >= 1; --row) {
        CellList found;
        for (const auto& cell : cells)
            if (cell && cell->RowIndex == row && cell->isCellCanCauseFail) found.push_back(cell);
        if (!found.empty()) return found;
    }
    return {};
}

// Casts from the cell's centre towards the limit its grid is moving to, against that limit's layer
// only, so other cells on different layers cannot block the ray.
engine::RaycastHit2D GameManager::FloorRay(const BaseCell& cell) const {
    const engine::Vector2 direction = IsGravity() ? engine::Vector2::Up() : engine::Vector2::Down();
    const int mask = engine::LayerMask::GetMask({IsGravity() ? "TopLimit" : "BottomLimit"});
    return engine::Physics2D::Raycast(cell.transform()->position().ToVector2(), direction, kRayLengthSteps * stepX,
                                      mask);
}

bool GameManager::CheckLoose() {
    if (std::none_of(cells.begin(), cells.end(), Exists)) return false;
    for (const auto& cell : CandidateRow()) {
        const engine::RaycastHit2D hit = FloorRay(*cell);
        // The run is lost once the floor is within one grid step. With a stepX of 1, a distance of
        // 1 loses, while 1.5 only brings the warning.
        if (hit && hit.collider->CompareTag(std::string(Constants::FLOOR_TAG)) && hit.distance <= stepX) return true;
    }
    return false;
}

// Does two separate jobs: shows the danger marker for cells that can cause a loss, and queues
// endangered pickups for removal in the next turn step.
void GameManager::CheckShowWaring() {
    for (const auto& cell : CandidateRow()) {
        const engine::RaycastHit2D hit = FloorRay(*cell);
        if (!hit || !hit.collider->CompareTag(std::string(Constants::FLOOR_TAG))) continue;
        engine::Debug::Log("Danger distance " + foundation::json::number_text::FloatText(hit.distance));
        if (hit.distance <= kWarningSteps * stepX) {
            ShowWaring();
            // One marker is enough, however many cells of the row are near the limit.
            break;
        }
    }
    CellList bottomPickups;
    for (const auto& cell : cells)
        if (cell && !cell->isCellCanCauseFail && cell->RowIndex == bottomRowIndex) bottomPickups.push_back(cell);
    const int mask = engine::LayerMask::GetMask({IsGravity() ? "TopLimit" : "BottomLimit"});
    for (const auto& cell : bottomPickups) {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
            cell->transform()->position().ToVector2(), engine::Vector2::Down(), kRayLengthSteps * stepX, mask);
        if (hit && hit.collider->CompareTag(std::string(Constants::FLOOR_TAG)) && hit.distance <= kWarningSteps * stepX) {
            // A single pickup near the limit condemns all pickups of the bottom row. The break
            // keeps them from being queued once per hit.
            bottomPropCells.insert(bottomPropCells.end(), bottomPickups.begin(), bottomPickups.end());
            break;
        }
    }
}

void GameManager::ShowWaring() {
    if (!warningObj) warningObj = engine::Resources::LoadTemplate("Prefabs/Warning");
    if (!warningObj) return;
    engine::Vector3 at = bottomLimit;
    // In Gravity the danger is at the top, so the marker goes one unit below that limit.
    if (IsGravity() && GravityTopLimit) at = GravityTopLimit->transform()->position() - engine::Vector3{0, 1, 0};
    engine::SceneObject* marker = engine::Instantiate(warningObj, at, engine::Quaternion::Identity());
    StartRoutine(Blink(marker));
}

engine::Routine GameManager::Blink(engine::Ref<engine::SceneObject> marker) {
    float timer = 0;
    do {
        // The marker can be destroyed from elsewhere during either wait, so it is tested again
        // before each use.
        if (!marker) co_return;
        marker->SetActive(true);
        co_await engine::WaitSeconds{kBlinkSeconds};
        if (!marker) co_return;
        marker->SetActive(false);
        co_await engine::WaitSeconds{kBlinkSeconds};
        timer += 2 * kBlinkSeconds;
    } while (timer < kBlinkUntil);
    if (marker) engine::Destroy(marker.Get());
}

void GameManager::GameOver() {
    // Hundred offers no revival: the run ends at once with the score dialog. The other modes wait
    // in the Dialog phase for the player to revive or give up.
    if (mode_ == ::GameType::Hundred) {
        Utils::ShowInter(Utils::InterAD_Over);
        phase_ = RunPhase::Over;
        RunDialogs::ShowHundredOver(currentScores);
        return;
    }
    phase_ = RunPhase::Dialog;
    const engine::Ref<GameManager> self(this);
    RunDialogs::ShowRevival(
        [self] {
            if (self) self->Revive();
        },
        [self] {
            if (self) self->GiveUp();
        });
}

// Clears the three lowest rows that hold cells, free of charge, and hands the aim back.
void GameManager::Revive() {
    // If the grid runs out of rows before the third call, the remaining calls return early because
    // bottomRowIndex is 0.
    for (int i = 0; i < kRevivalRows; ++i) ReMoveBottomRowItems(true);
    Player* launcher = Launcher();
    if (!launcher) return;
    launcher->ShowDropBallMove(dropBalls);
    // Credits the balls collected in the losing turn, which TurnStep left pending when it returned
    // at the loss test.
    launcher->AddBall(ballToAddCount);
    ballToAddCount = 0;
    CheckShowWaring();
    HandAimToLauncher(*launcher);
}

void GameManager::GiveUp() {
    DisplayPlayer(false);
    Utils::ShowInter(Utils::InterAD_Over);
    switch (mode_) {
        case ::GameType::Classic:
            phase_ = RunPhase::Over;
            RunDialogs::ShowClassicOver(nTurn);
            return;
        case ::GameType::Gravity:
            phase_ = RunPhase::Over;
            RunDialogs::ShowGravityOver(nTurn);
            return;
        // ShowResult sets the Over phase itself.
        case ::GameType::Level: ShowResult(false); return;
        // GameOver ends a Hundred run without offering this choice, so arriving here in that mode
        // is treated as an error.
        case ::GameType::Hundred: break;
    }
    throw std::out_of_range("GameManager: no result dialog for mode " +
                            foundation::json::number_text::IntegerText(static_cast<int>(mode_)));
}

void GameManager::ShowResult(bool win) {
    phase_ = RunPhase::Over;
    const GameModel* model = GameModel::Ins();
    RunDialogs::ShowLevelOver(win, model ? model->ChallengeLevel() : 0, getStars);
}

void GameManager::ForgetCell(const BaseCell* cell) {
    // Also drops entries whose cell no longer exists, so the list is tidied with each removal.
    std::erase_if(cells, [cell](const engine::Ref<BaseCell>& entry) { return !entry || entry.Get() == cell; });
}

// The cell leaves the list and its slot before its object is destroyed, so neither keeps pointing
// at it and the win test below does not count it. Score, stars and the win test apply only when
// IsLevelRun() is true.
void GameManager::Cell_OnDestroyedByBall(BaseCell* cell) {
    if (!cell) return;
    ForgetCell(cell);
    LeaveSlot(*cell);
    engine::Destroy(cell->sceneObject());
    if (!IsLevelRun()) return;
    ++comboNum;
    // Each further cell in a combo is worth 10 more: three in a row bring 10 + 20 + 30 = 60.
    // OnTurnEnded resets the combo.
    currentScores += comboNum * 10;
    // A zero-based index of the highest star reached, with -1 for none; getStars holds the count.
    // A score between star2 and star3 gives star 1 and getStars 2.
    int star = -1;
    if (_levelData) {
        if (currentScores >= _levelData->star3)
            star = 2;
        else if (currentScores >= _levelData->star2)
            star = 1;
        else if (currentScores >= _levelData->star1)
            star = 0;
    }
    getStars = star + 1;
    // Guards against division by zero when no star total is set. The value is not capped here, so
    // a score above the total gives more than 1.
    const float fill = totalStarScores > 0 ? static_cast<float>(currentScores) / static_cast<float>(totalStarScores) : 0;
    EventManager::EventGameScoreChanged.Trigger({currentScores, fill, star});
    EventManager::EventGameHundredScoreChanged.Trigger({currentScores, totalPassLevel});
    const bool failCapableLeft =
        std::any_of(cells.begin(), cells.end(), [](const auto& left) { return left && left->isCellCanCauseFail; });
    // Remaining pickups do not prevent a win, but every row must have been generated. isWin lets
    // the win branch run only once, even if more cells are destroyed during the recall.
    if (failCapableLeft || !generateAll || isWin) return;
    isWin = true;
    Player* launcher = Launcher();
    if (mode_ == ::GameType::Hundred) {
        // Hundred only recalls the balls and keeps its phase; the next set of cells is loaded by
        // CheckHundredBallWin when the turn ends.
        if (launcher) launcher->RecallAllBall(kRecallSeconds, nullptr);
        return;
    }
    // Level: every cell of the file is in once its topmost one is; the rows above it are empty.
    phase_ = RunPhase::Over;
    const engine::Ref<GameManager> self(this);
    auto won = [self] {
        if (self) self->ShowResult(true);
    };
    if (launcher)
        launcher->RecallAllBall(kRecallSeconds, won);
    else
        won();
}

// A Hundred set must be cleared within one turn: any cell left that can cause a loss ends the run.
// Otherwise leftover pickups are removed and the next set is loaded.
void GameManager::CheckHundredBallWin() {
    if (std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return cell && cell->isCellCanCauseFail; })) {
        GameOver();
        return;
    }
    // Cleared before the new set loads, or its win would be ignored in Cell_OnDestroyedByBall.
    isWin = false;
    ClearAllCell();
    InitLevel();
}

// Destroys the objects directly without calling OnDestroyedByBall, so clearing the grid adds no
// score and triggers no win.
void GameManager::ClearAllCell() {
    for (const auto& cell : cells)
        if (cell) engine::Destroy(cell->sceneObject());
    cells.clear();
    // The slots refer to cells separately from the list, so they must be emptied too before new
    // cells are placed.
    for (Node& node : nodes) node.cell = nullptr;
}

}  // namespace Game
