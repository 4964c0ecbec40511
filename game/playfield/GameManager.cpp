/*
 * Prepares the play scene once, on waking, and afterwards answers where slots are and what stands
 * in them. The set-up is a chain: the camera gives the play rectangle, the rectangle gives the
 * grid step, and the step scales the launcher and its balls. The slot table is a flat row-by-row
 * vector that the row and level code fills later. Gravity takes its own branch in the step, the
 * launcher and the slot positions, so the mode is read before anything else. If the scene's
 * settings don't pass the check, none of this runs and the menu is loaded.
 */
#include "game/playfield/GameManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/core/Constants.h"
#include "game/core/GameModel.h"
#include "game/core/LoadingBehaviour.h"
#include "game/play/Player.h"

namespace Game {
namespace {

constexpr float kMaxPlayWidth = 5.62f;       // world units
// At the design aspect 0.5625 the product is about 3.0, just where the limit begins; a narrower
// 0.46 gives about 2.45.
constexpr float kTopPerAspect = 5.333f;      // grid container and top wall: y = aspect × this ...
constexpr float kTopLimit = 3.0f;            // ... at most this
constexpr float kBottomPerAspect = -6.897f;  // bottom wall: y = aspect × this ...
constexpr float kBottomLimit = -3.889f;      // ... at least this
constexpr float kRestAboveFloor = 0.2f;      // the launcher rests this far above the bottom wall
constexpr float kDesignAspect = 0.5625f;     // width ÷ height the Gravity launcher height is given at

// Sixteen characters hold any 32-bit int (at most 11 with the sign), so the conversion cannot run
// out of room.
std::string Text(int value) {
    std::array<char, 16> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return {buffer.data(), end};
}

}  // namespace

void GameManager::Awake() {
    Singleton::Awake();
    mode_ = CurrentRunMode();
    if (!CheckSettings()) {
        SetEnabled(false);
        ReturnToMenu();
        return;
    }
    // Keep this order: the grid step needs screenRect, and the launcher needs screenRect, stepX
    // and the bottomLimit set by PlaceBounds.
    FitScreen();
    SetUpGrid();
    PlaceBounds();
    SetUpPlayer();
    BuildSlotTable();
}

// Null when the launcher's object is gone or carries no Player, so callers have to test the
// result.
Player* GameManager::Launcher() const { return player ? player->GetComponent<Player>() : nullptr; }

::GameType GameManager::CurrentRunMode() {
    return GameModel::Ins() ? GameModel::Ins()->GameType() : ::GameType::Classic;
}


// The lengths must match because an index picked from the weights is used unchecked on the
// templates in CreateBrick. Both pairs are compared whatever the mode.
bool GameManager::CheckSettings() const {
    if (brickPrefabs.size() != brickProbabilities.size() ||
        gravityBrickPrefabs.size() != gravityBrickProbabilities.size()) {
        engine::Debug::LogError("Cell Prefabs and Probabilities don't have the same length !");
        return false;
    }
    if (!engine::Camera::main() || !leftWall || !rightWall || !bottomWall || !topWall || !player ||
        !gridContainer) {
        engine::Debug::LogError(
            "GameManager: the play scene lacks its main camera, a wall, the launcher or the grid container");
        return false;
    }
    return true;
}

void GameManager::FitScreen() {
    const engine::Camera& camera = *engine::Camera::main();
    const float aspect = camera.aspect();
    const float height = 2 * camera.orthographicSize();
    // With an orthographic size of 5 and aspect 0.5625 the view is 5.625 wide and is cut to 5.62;
    // wider screens keep that width, centred on the camera.
    const float width = std::min(height * aspect, kMaxPlayWidth);
    halfWidth = width / 2;
    const engine::Vector3 top{0, std::min(aspect * kTopPerAspect, kTopLimit), 0};
    // The container and the top wall share one point, so grid row 0 is centred on the line of the
    // top wall.
    gridContainer->transform()->SetPosition(top);
    topWall->transform()->SetPosition(top);
    // The heights are negative, so max is what stops the floor from sinking: aspect 0.75 would
    // give -5.17 and stays at -3.889.
    bottomWall->transform()->SetPosition({0, std::max(aspect * kBottomPerAspect, kBottomLimit), 0});
    const engine::Vector3 center = camera.transform()->position();
    screenRect = engine::Rect(center.x - width / 2, center.y - height / 2, width, height);
}

void GameManager::SetUpGrid() {
    const float side = std::min(screenRect.width, screenRect.height);
    // The two extra columns leave one empty column at each side in Gravity: a width of 5.62 gives
    // a step of about 0.62 for 7 columns, against 0.80 in the other modes.
    stepX = IsGravity() ? side / static_cast<float>(numberOfGravityColumn + 2)
                        : side / static_cast<float>(numberOfColumn);
    const std::vector<float>& weights = IsGravity() ? gravityBrickProbabilities : brickProbabilities;
    maxCellProbability = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // With the default 0.3 and 0.2 the draw runs up to 0.5, so a slot gets a brick in about 60% of
    // cases.
    maxSpawnProbability = brickProbability + emptyProbabilty;
}

void GameManager::PlaceBounds() {
    leftWall->transform()->SetPosition({screenRect.xMin(), 0, 0});
    rightWall->transform()->SetPosition({screenRect.xMax(), 0, 0});
    bottomLimit = bottomWall->transform()->position() + engine::Vector3{0, kRestAboveFloor, 0};
}

void GameManager::SetUpPlayer() {
    engine::Transform* launcher = player->transform();
    const float factor = IsGravity() ? stepX * stepX * 10 : stepX;
    // Multiplies the scale the launcher already has, so a second call would scale it again.
    launcher->SetLocalScale(launcher->localScale() * factor);
    launcher_ = {.speed = IsGravity() ? gravityModelSpeed : speed,
                 .spawnFrequency = spawnFrequency,
                 .ballScale = IsGravity() ? stepX * 0.5f : stepX,
                 .screenRect = screenRect};
    // Done before the Player test, so the object stands in its place even without that behaviour.
    PlacePlayer(0);
    Player* launcherBehaviour = Launcher();
    if (!launcherBehaviour) return;
    launcherBehaviour->SetSpeed(launcher_.speed);
    launcherBehaviour->SetSpawnFrequency(launcher_.spawnFrequency);
    launcherBehaviour->SetBallScale(launcher_.ballScale);
    launcherBehaviour->SetScreenRect(launcher_.screenRect);
    launcherBehaviour->SetUpTrajectoryDots();
    // The callback holds a Ref and tests it on each call instead of relying on a raw this.
    const engine::Ref<GameManager> self(this);
    launcherBehaviour->TurnEnded = [self] {
        if (self) self->OnTurnEnded();
    };
}

// Empties every slot and may move the nodes in memory: call it before cells are entered, and keep
// no Node pointer across it.
void GameManager::BuildSlotTable() {
    slotColumns_ = IsGravity() ? numberOfGravityColumn : numberOfColumn;
    nodes.clear();
    nodes.reserve(static_cast<size_t>(std::max(maxNumberOfRaw * slotColumns_, 0)));
    for (int row = 0; row < maxNumberOfRaw; ++row)
        for (int column = 0; column < slotColumns_; ++column)
            nodes.push_back({.cell = nullptr, .rowIndex = row, .columnIndex = column});
}

void GameManager::ReturnToMenu() {
    if (LoadingBehaviour* switcher = LoadingBehaviour::Ins())
        switcher->LoadingScene("Menu", {}, {});
    else
        engine::SceneManager::LoadSceneAsync("Menu");
}

// The result is the slot's centre; the 1.5 skips Gravity's empty side column. The x comes from the
// world rectangle but serves as a local one, which holds because the container stands at x = 0.
// Rows count downwards.
engine::Vector3 GameManager::GetPositionFromModel(int x, int y) const {
    const float column = static_cast<float>(x) + (IsGravity() ? 1.5f : 0.5f);
    return {screenRect.xMin() + stepX * column, -stepX * static_cast<float>(y), 0};
}

// Bounded by the visible grid and silent outside it, whereas GetNode accepts the whole table and
// logs a miss.
BaseCell* GameManager::GetCell(int row, int column) {
    if (row < 0 || row >= numberOfRow || column < 0 || column >= numberOfColumn) return nullptr;
    Node* node = GetNode(row, column);
    return node ? node->cell.Get() : nullptr;
}

Node* GameManager::GetNode(int row, int column) {
    if (row < 0 || row >= maxNumberOfRaw || column < 0 || column >= slotColumns_) {
        engine::Debug::LogWarning("GameManager: slot at row " + Text(row) + ", column " + Text(column) +
                                  " is outside the slot table of " + Text(maxNumberOfRaw) + " rows and " +
                                  Text(slotColumns_) + " columns; the cell is left out of the table");
        return nullptr;
    }
    // Row by row: with 7 columns, row 2, column 3 is index 17.
    return &nodes[static_cast<size_t>(column + row * slotColumns_)];
}

void GameManager::PlacePlayer(float x) {
    engine::Vector3 position{x * halfWidth, bottomLimit.y, 0};
    if (IsGravity()) {
        const float aspect = engine::Camera::main() ? engine::Camera::main()->aspect() : kDesignAspect;
        float y = aspect * (Constants::GravityPlayyerY / kDesignAspect);
        // Compared by magnitude, so the cap works whichever sign the constant has; at the design
        // aspect the height is the constant itself.
        if (std::abs(y) > std::abs(Constants::GravityPlayyerY)) y = Constants::GravityPlayyerY;
        position = {0, y, 0};
    }
    player->transform()->SetPosition(position);
}

}  // namespace Game
