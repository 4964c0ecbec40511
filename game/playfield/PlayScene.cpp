#include "game/playfield/PlayScene.h"

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/Constants.h"
#include "game/play/GravityBallRecycle.h"
#include "game/play/PlayTemplates.h"
#include "game/play/Player.h"
#include "game/effects/EffectManager.h"
#include "game/effects/PoolManager.h"
#include "game/playfield/EffectTemplates.h"
#include "game/playfield/GameManager.h"
#include "game/playfield/HudLayout.h"
#include "game/playfield/InputManager.h"
#include "game/playfield/PlayfieldLayers.h"
#include "game/play/PlayfieldSprites.h"
#include "game/playfield/PlayfieldTemplates.h"
#include "ui/audio/AudioManager.h"

namespace Game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kOrthographicSize = 5;       // the view is 10 units high
constexpr float kWallThickness = 2;          // the walls' boxes reach this far out of the play area
constexpr float kWallReach = 40;             // and this far along it
constexpr float kGravityCeilingLift = 1.5f;  // Gravity: the ceiling above the top line, over the launcher
constexpr float kBarThickness = 0.06f;       // the drawn edge of a wall
constexpr engine::PhysicsMaterial2D kBouncy{.bounciness = 1, .friction = 0};

constexpr Color kBackground{0.086f, 0.102f, 0.153f, 1};
constexpr Color kWallColor{0.239f, 0.282f, 0.384f, 1};
constexpr Color kFloorColor{0.42f, 0.47f, 0.58f, 1};
constexpr Color kTopLimitColor{0.94f, 0.26f, 0.30f, 0.55f};

// The colour ramp of the numbered bricks, one colour per ten numbers.
const std::vector<Color>& CellColorRamp() {
    static const std::vector<Color> ramp{
        {0.30f, 0.79f, 0.94f, 1}, {0.27f, 0.76f, 0.62f, 1}, {0.56f, 0.80f, 0.31f, 1},
        {0.98f, 0.78f, 0.25f, 1}, {0.97f, 0.56f, 0.24f, 1}, {0.93f, 0.34f, 0.36f, 1},
        {0.86f, 0.28f, 0.58f, 1}, {0.58f, 0.35f, 0.86f, 1}, {0.38f, 0.37f, 0.82f, 1},
    };
    return ramp;
}

struct WeightedTemplate {
    const char* path;
    float weight;
};

// Classic, Level and Hundred rows: mostly squares, some triangles, bombs and pickups.
constexpr WeightedTemplate kBricks[] = {
    {"Prefabs/Square", 4.0f},      {"Prefabs/Triangle0", 0.4f},   {"Prefabs/Triangle90", 0.4f},
    {"Prefabs/Triangle180", 0.4f}, {"Prefabs/Triangle270", 0.4f}, {"Prefabs/Bomb", 0.25f},
    {"Prefabs/AddDiamond", 0.15f}, {"Prefabs/ClearRow", 0.1f},    {"Prefabs/ClearColumn", 0.1f},
    {"Prefabs/XBreaker", 0.08f},
};
constexpr WeightedTemplate kGravityBricks[] = {
    {"Prefabs/GravitySquare", 3.0f},  {"Prefabs/GravityTriangle", 1.0f}, {"Prefabs/GravityPentagon", 1.0f},
    {"Prefabs/GravityHexagon", 1.0f}, {"Prefabs/GravityCircle", 1.0f},
};

// Fills parallel template and weight lists, leaving out templates that cannot be built.
template <size_t N>
void FillTemplates(const WeightedTemplate (&table)[N], std::vector<engine::Ref<SceneObject>>& templates,
                   std::vector<float>& weights) {
    for (const WeightedTemplate& entry : table) {
        if (SceneObject* found = engine::Resources::LoadTemplate(entry.path)) {
            templates.emplace_back(found);
            weights.push_back(entry.weight);
        }
    }
}

SceneObject* CreateChild(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

engine::BoxCollider2D* AddBox(SceneObject* object, Vector2 size, Vector2 offset) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetOffset(offset);
    box->SetMaterial(kBouncy);
    return box;
}

// A wall: a box whose inner face lies on the wall's position, facing `inward`.
engine::BoxCollider2D* CreateWall(const std::string& name, std::string_view tag, int layer, Vector2 inward) {
    SceneObject* wall = SceneObject::Create(name);
    wall->SetTag(std::string(tag));
    wall->SetLayer(layer);
    const Vector2 size =
        inward.x != 0 ? Vector2{kWallThickness, kWallReach} : Vector2{kWallReach, kWallThickness};
    return AddBox(wall, size, inward * (-kWallThickness / 2));
}

// The drawn edge of a wall, placed once the manager has fitted the play area.
SceneObject* AddBar(SceneObject* wall, Color color) {
    SceneObject* bar = CreateChild(wall, "Bar");
    auto* renderer = bar->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(PlayfieldSprite("Wall"));
    renderer->SetColor(color);
    return bar;
}

// A copy of a wall's box on the query-only layer the Gravity aim stops at.
void AddGravityRayWall(engine::BoxCollider2D* wall) {
    SceneObject* rayWall = CreateChild(wall->sceneObject(), "GravityRayWall");
    rayWall->SetLayer(PlayfieldLayers::GravityRayWall);
    AddBox(rayWall, wall->size(), wall->offset());
}

void PlaceBar(SceneObject* bar, Vector3 worldCenter, Vector2 size) {
    bar->transform()->SetPosition(worldCenter);
    bar->transform()->SetLocalScale({size.x, size.y, 1});
}

// Sizes the drawn edges to the fitted play area: side bars from the floor to the ceiling, floor
// and top bars across the play width.
void DressWalls(const GameManager& manager, const std::vector<SceneObject*>& bars, float ceiling) {
    const engine::Rect area = manager.ScreenRect();
    const float floor = manager.bottomWall->transform()->position().y;
    const float top = manager.topWall->transform()->position().y;
    const float half = kBarThickness / 2;
    const float sideHeight = ceiling - floor;
    PlaceBar(bars[0], {area.xMin() - half, floor + sideHeight / 2, 0}, {kBarThickness, sideHeight});
    PlaceBar(bars[1], {area.xMax() + half, floor + sideHeight / 2, 0}, {kBarThickness, sideHeight});
    PlaceBar(bars[2], {0, floor - half, 0}, {area.width + 2 * kBarThickness, kBarThickness});
    PlaceBar(bars[3], {0, ceiling + half, 0}, {area.width + 2 * kBarThickness, kBarThickness});
    if (bars.size() > 4) PlaceBar(bars[4], {0, top, 0}, {area.width, kBarThickness / 2});
}

constexpr float kSideInset = 0.2f;  // off the wall, so a ball there clears it

// Gravity: returning balls run along the floor line to its nearer end, then rise along the side.
void AddWindPoints(Player& player, const GameManager& manager) {
    const engine::Rect area = manager.ScreenRect();
    player.windPoints.clear();
    for (float x : {area.xMin() + kSideInset, area.xMax() - kSideInset}) {
        SceneObject* point = SceneObject::Create(x < 0 ? "WindPointLeft" : "WindPointRight");
        point->transform()->SetPosition({x, manager.BottomLimit().y, 0});
        player.windPoints.emplace_back(point);
    }
}

// Gravity: a ball that gets below the floor is put back at one of the two top corners of the grid.
void AddBallRecycle(const GameManager& manager) {
    const engine::Rect area = manager.ScreenRect();
    const float floor = manager.bottomWall->transform()->position().y;
    const float top = manager.topWall->transform()->position().y;
    SceneObject* zone = SceneObject::Create("GravityBallRecycle");
    zone->transform()->SetPosition({0, floor - kWallThickness, 0});
    AddBox(zone, {kWallReach, kWallThickness}, {0, -kWallThickness / 2})->SetTrigger(true);
    auto* recycle = zone->AddComponent<GravityBallRecycle>();
    for (float x : {area.xMin() + kSideInset, area.xMax() - kSideInset}) {
        SceneObject* point = CreateChild(zone, x < 0 ? "FirePointLeft" : "FirePointRight");
        point->transform()->SetPosition({x, top - kSideInset, 0});
        recycle->fireppoints.emplace_back(point);
    }
}

}  // namespace

GameManager* BuildGameScene(const GameManagerSettings& adjust) {
    PlayfieldLayers::Apply();
    const bool gravity = GameManager::CurrentRunMode() == ::GameType::Gravity;

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kOrthographicSize);
    camera->SetBackgroundColor(kBackground);
    // The play area is fitted to the screen it is built on; a window reshaped later letterboxes it.
    cameraObject->AddComponent<engine::Letterbox>()->aspect = camera->aspect();

    auto* leftWall = CreateWall("LeftWall", Constants::Wall_TAG, PlayfieldLayers::HitTarget, {1, 0});
    auto* rightWall = CreateWall("RightWall", Constants::Wall_TAG, PlayfieldLayers::HitTarget, {-1, 0});
    auto* bottomWall = CreateWall("BottomWall", Constants::FLOOR_TAG, PlayfieldLayers::BottomLimit, {0, 1});
    auto* topWall = CreateWall("TopWall", Constants::Wall_TAG, PlayfieldLayers::HitTarget, {0, -1});
    const float ceilingLift = gravity ? kGravityCeilingLift : 0;
    topWall->SetOffset({0, kWallThickness / 2 + ceilingLift});
    std::vector<SceneObject*> bars{
        AddBar(leftWall->sceneObject(), kWallColor), AddBar(rightWall->sceneObject(), kWallColor),
        AddBar(bottomWall->sceneObject(), kFloorColor), AddBar(topWall->sceneObject(), kWallColor)};

    SceneObject* topLimit = CreateChild(topWall->sceneObject(), "GravityTopLimit");
    topLimit->SetTag(std::string(Constants::FLOOR_TAG));
    topLimit->SetLayer(PlayfieldLayers::TopLimit);
    AddBox(topLimit, {kWallReach, kWallThickness}, {0, kWallThickness / 2});
    if (gravity) {
        bars.push_back(AddBar(topLimit, kTopLimitColor));
        for (auto* wall : {leftWall, rightWall, bottomWall}) AddGravityRayWall(wall);
    } else {
        topLimit->SetActive(false);
    }

    SceneObject* gridContainer = SceneObject::Create("GridContainer");
    SceneObject::Create("InputManager")->AddComponent<InputManager>();
    SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
    SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
    ui::AudioManager::EnsureCreated();

    SceneObject* launcher = SceneObject::Create("Player");
    launcher->transform()->SetLocalScale({PlayTemplates::kLauncherTemplateScale, PlayTemplates::kLauncherTemplateScale, 1});
    auto* skin = launcher->AddComponent<engine::SpriteRenderer>();
    skin->SetSprite(BallSkinSprite());
    skin->SetSortingOrder(20);
    // Play components (game/play): the launcher, its balls and dots, and the touch input.
    Player* player = PlayTemplates::EquipLauncher(*launcher);

    SceneObject* managerObject = SceneObject::Create("GameManager");
    managerObject->SetActive(false);
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->cellColors = CellColorRamp();
    FillTemplates(kBricks, manager->brickPrefabs, manager->brickProbabilities);
    FillTemplates(kGravityBricks, manager->gravityBrickPrefabs, manager->gravityBrickProbabilities);
    manager->addBallPrefab = engine::Resources::LoadTemplate("Prefabs/AddBall");
    manager->leftWall = leftWall;
    manager->rightWall = rightWall;
    manager->bottomWall = bottomWall;
    manager->topWall = topWall;
    manager->player = launcher;
    manager->GravityTopLimit = topLimit;
    manager->gridContainer = gridContainer;
    if (adjust) adjust(*manager);
    managerObject->SetActive(true);
    if (manager->enabled() && gravity) {
        AddWindPoints(*player, *manager);
        AddBallRecycle(*manager);
    }
    if (manager->enabled()) BuildGameView(*manager, *camera);

    if (manager->enabled()) DressWalls(*manager, bars, topWall->transform()->position().y + ceilingLift);
    return manager;
}

void RegisterGameScene() {
    RegisterPlayfieldTemplates();
    RegisterEffectTemplates();
    RegisterHudTemplates();
    engine::SceneManager::Register("Game", [] { BuildGameScene(); });
}

}  // namespace Game
