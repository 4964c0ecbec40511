/*
 * Builds the small playfield the play tests share: walls, floor, ball and dot templates, audio and
 * the effect pool, plus helpers that add bricks, balls and a launcher. The constructor names the
 * layers and creates the GameModel before it builds a ball, since the model carries the game type.
 * The templates are then copied by LaunchBall and handed to the launcher by MakePlayer. Bricks and
 * boxes are built from scratch and need no arena instance, but the engine must be running.
 */
#include "tests/game/play/PlayArena.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "client/Client.h"
#include "client/iap/IAPModule.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameModel.h"
#include "game/effects/EffectManager.h"
#include "game/effects/PoolManager.h"
#include "game/playfield/EffectTemplates.h"
#include "ui/audio/AudioManager.h"

namespace play_test {

namespace {

// The flag changes only the object's name; both balls start with a gravity scale of 0. The game
// type held by the GameModel is what sets a gravity arena apart.
engine::SceneObject* BuildBall(bool gravity) {
    engine::SceneObject* root = engine::SceneObject::Create(gravity ? "GravityBall" : "Ball");
    root->SetTag("Ball");
    root->SetLayer(PlayArena::kBallLayer);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    // At 10 units a second a ball moves about 0.17 units in a 60th of a second, more than its
    // radius, so checking only the end positions could let it sink into or pass a thin collider.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = root->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(PlayArena::kBallRadius);
    // Full bounce and no friction let a ball leave a surface as fast as it came, which the timing
    // in the tests relies on.
    circle->SetMaterial({.bounciness = 1, .friction = 0});
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    auto* ball = root->AddComponent<Game::Ball>();
    ball->sp = sprite;
    return root;
}

engine::SceneObject* BuildDot(const char* name) {
    engine::SceneObject* root = engine::SceneObject::Create(name);
    root->AddComponent<engine::SpriteRenderer>();
    return root;
}

}  // namespace

PlayArena::PlayArena(::GameType mode) {
    engine::LayerMask::SetLayerName(8, "HitTarget");
    engine::LayerMask::SetLayerName(9, "BottomLimit");
    engine::LayerMask::SetLayerName(11, "GravityRayWall");
    engine::LayerMask::SetLayerName(kBallLayer, "Ball");
    // Lets balls overlap, so several can fly side by side without changing each other's course.
    engine::Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer);

    engine::SceneObject* modelObject = engine::SceneObject::Create("GameModel");
    modelObject->AddComponent<GameModel>()->SetGameType(mode);

    // A builder has to be registered under a name before LoadTemplate can ask for that name.
    engine::Resources::RegisterTemplate("Tests/PlayBall", [] { return BuildBall(false); });
    engine::Resources::RegisterTemplate("Tests/PlayGravityBall", [] { return BuildBall(true); });
    engine::Resources::RegisterTemplate("Tests/PlayDot", [] { return BuildDot("Dot"); });
    engine::Resources::RegisterTemplate("Tests/PlayRedDot", [] { return BuildDot("RedDot"); });
    ballTemplate = engine::Resources::LoadTemplate("Tests/PlayBall");
    gravityBallTemplate = engine::Resources::LoadTemplate("Tests/PlayGravityBall");
    dotTemplate = engine::Resources::LoadTemplate("Tests/PlayDot");
    redDotTemplate = engine::Resources::LoadTemplate("Tests/PlayRedDot");

    const float width = kRight - kLeft;
    // Each box is one unit thick and centred half a unit outside its limit, so its inner face lies
    // exactly on it: the left wall is centred at x = -3 and spans -3.5 to -2.5. Top and floor are
    // 2 units wider than the field and the sides run past both, which closes the corners.
    Box("LeftWall", "Wall", {kLeft - 0.5f, 0.5f}, {1, 12}, 8);
    Box("RightWall", "Wall", {kRight + 0.5f, 0.5f}, {1, 12}, 8);
    Box("TopWall", "Wall", {0, kTopY + 0.5f}, {width + 2, 1}, 8);
    Box("Floor", "Floor", {0, kFloorY - 0.5f}, {width + 2, 1}, 9);

    // Added before the audio manager is created, so that the manager starts with an audio system
    // in place.
    test.engine().AddSystem(audio);
    ui::AudioManager::EnsureCreated();
    Game::RegisterEffectTemplates();
    pool = engine::SceneObject::Create("PoolManager");
    pool->AddComponent<PoolManager>();
    engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
}

// The audio member is declared after the engine and so is destroyed first. Shutting down here lets
// the scene end while audio and tweens still exist, and removing the system afterwards keeps the
// engine from holding a dead one.
PlayArena::~PlayArena() {
    test.engine().Shutdown();
    test.engine().RemoveSystem(audio);
}

// Looks only at direct children of the pool and skips inactive ones, so an effect put back for
// reuse is not counted. The name is matched by its beginning: asking for "Bomb" would also count
// "BombSmall".
int PlayArena::EffectsShown(std::string_view name) const {
    int shown = 0;
    for (int i = 0; i < pool->transform()->childCount(); ++i) {
        const engine::SceneObject* effect = pool->transform()->GetChild(i)->sceneObject();
        shown += effect->activeSelf() && effect->name().starts_with(name);
    }
    return shown;
}

// Reuses a client that exists already. Otherwise it makes one and steps up to 120 frames for it to
// start, so a call can move the test's clock forward.
IAPModule& PlayArena::Purchases() {
    if (!Client::Ins()) Client::Create()->Init({});
    for (int frame = 0; frame < 120 && !Client::IsInited(); ++frame) test.StepFrames(1);
    return *Client::Ins()->IAP;
}

// Gives false, not a crash, when there is no manager or no effects player yet.
bool PlayArena::SfxPlaying() {
    const ui::AudioManager* audio = ui::AudioManager::Ins();
    return audio && audio->SfxPlayer && audio->SfxPlayer->Source()->isPlaying();
}

// No Rigidbody2D is added, so the box stays where it is put. It is solid until the caller makes
// its collider a trigger.
engine::SceneObject* PlayArena::Box(const std::string& name, const std::string& tag, engine::Vector2 center,
                                    engine::Vector2 size, int layer) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetTag(tag);
    object->SetLayer(layer);
    object->transform()->SetPosition(engine::Vector3(center));
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return object;
}

Game::Cell* PlayArena::Brick(engine::Vector2 center, int count, float size, float spriteScale) {
    engine::SceneObject* object = Box("Brick", "Hitable", center, {size, size}, 8);
    // Kept inactive while it is put together, so the Cell becomes active only with its renderer,
    // number, type and flags in place. The count is set after that.
    object->SetActive(false);
    engine::SceneObject* picture = engine::SceneObject::Create("Sprite");
    picture->transform()->SetParent(object->transform(), false);
    // Scales the picture alone; the collider keeps the size passed in.
    picture->transform()->SetLocalScale({spriteScale, spriteScale, 1});
    engine::SceneObject* text = engine::SceneObject::Create("Number");
    text->transform()->SetParent(object->transform(), false);
    auto* cell = object->AddComponent<Game::Cell>();
    cell->spriteRenderer = picture->AddComponent<engine::SpriteRenderer>();
    cell->number = text->AddComponent<engine::TextMesh>();
    cell->type = Game::CellType::Square;
    cell->isCellCanBeReduce = true;
    cell->isCellCanCauseFail = true;
    object->SetActive(true);
    cell->SetCount(count);
    return cell;
}

// Copies the plain ball only. Tests that need the gravity ball instantiate its template
// themselves.
Game::Ball* PlayArena::LaunchBall(engine::Vector3 position, engine::Vector2 velocity) {
    engine::SceneObject* object = engine::Instantiate(ballTemplate, position, engine::Quaternion::Identity());
    auto* ball = object->GetComponent<Game::Ball>();
    ball->body()->SetVelocity(velocity);
    return ball;
}

Game::Player* PlayArena::MakePlayer(engine::Vector3 position, int balls) {
    engine::SceneObject* object = engine::SceneObject::Create("Player");
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale({0.3f, 0.3f, 1});
    engine::SceneObject* counter = engine::SceneObject::Create("Counter");
    counter->transform()->SetParent(object->transform(), false);
    auto* player = object->AddComponent<Game::Player>();
    player->spriteRenderer = object->AddComponent<engine::SpriteRenderer>();
    player->nRemainingBalls = counter->AddComponent<engine::TextMesh>();
    player->ballPrefab = ballTemplate->GetComponent<Game::Ball>();
    player->gravityBallPrefab = gravityBallTemplate->GetComponent<Game::Ball>();
    // This is the template's own collider, not that of a ball in flight.
    player->BallCollider = ballTemplate->GetComponent<engine::CircleCollider2D>();
    player->dotPrefab = dotTemplate;
    player->redDotPrefab = redDotTemplate;
    player->SetSpeed(10);
    player->SetSpawnFrequency(0.25f);
    player->SetBallScale(1);
    // Given as corner and size: from (-2.5, -4), 5 wide and 9 high, the inside of the walls.
    player->SetScreenRect({kLeft, kFloorY, kRight - kLeft, kTopY - kFloorY});
    // The two set-up calls come last, once the prefabs, speed, interval, scale and rectangle have
    // their values.
    player->SetUpTrajectoryDots();
    player->SetUpBalls(balls);
    return player;
}

}  // namespace play_test
