/*
 * Builds the objects the play scene copies and wires up the launcher that uses them. EquipLauncher
 * sets the ball layer rules, registers a builder for each template path, and only then loads the
 * templates and hands their components to the Player. The cell and drop-ball functions instead add
 * behaviour to an object the caller already has. Child objects are found by the names "Number" and
 * "Sprite", so renaming them in a cell object leaves the matching ref empty.
 */
#include "game/play/PlayTemplates.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "game/core/Constants.h"
#include "game/play/Ball.h"
#include "game/play/Bomb.h"
#include "game/play/Cell.h"
#include "game/play/DropBall.h"
#include "game/play/Pickups.h"
#include "game/play/Player.h"

namespace Game {

namespace {

// One above the dots, so balls and the ball counter are drawn over the trajectory.
constexpr int kBallSortingOrder = 15;
constexpr int kDotSortingOrder = 14;
constexpr float kDotScale = 0.06f;
constexpr float kMarkerScale = 0.12f;
constexpr engine::Color kDotColor{1, 1, 1, 0.85f};
constexpr engine::Color kMarkerColor{0.94f, 0.26f, 0.30f, 1};

// Gives null when the child or its component is absent; the cells test these refs before use, so
// such a cell works without showing its number.
template <class T>
T* ChildComponent(engine::SceneObject& root, const char* childName) {
    engine::Transform* child = root.transform()->Find(childName);
    return child ? child->sceneObject()->GetComponent<T>() : nullptr;
}

BaseCell* AddKind(engine::SceneObject& root, CellType type) {
    switch (type) {
        case CellType::Bomb: {
            // The leading :: is needed for the class in the global namespace; the other kinds live
            // in Game.
            auto* bomb = root.AddComponent<::Bomb>();
            bomb->number = ChildComponent<engine::TextMesh>(root, "Number");
            return bomb;
        }
        case CellType::AddBall: {
            auto* addBall = root.AddComponent<AddBall>();
            addBall->number = ChildComponent<engine::TextMesh>(root, "Number");
            return addBall;
        }
        case CellType::AddDiamond: return root.AddComponent<AddDiamond>();
        case CellType::ClearRow: return root.AddComponent<ClearRow>();
        case CellType::ClearColumn: return root.AddComponent<ClearColumn>();
        case CellType::XBreaker: return root.AddComponent<XBreaker>();
        // Every kind without a case of its own, such as Square, becomes a numbered brick, so a new
        // special kind needs a case above.
        default: {
            auto* cell = root.AddComponent<Cell>();
            cell->spriteRenderer = ChildComponent<engine::SpriteRenderer>(root, "Sprite");
            cell->number = ChildComponent<engine::TextMesh>(root, "Number");
            return cell;
        }
    }
}

engine::SceneObject* BuildBall(bool gravity) {
    engine::SceneObject* root = engine::SceneObject::Create(gravity ? "GravityBall" : "Ball");
    root->SetTag(std::string(Constants::BALL_TAG));
    root->SetLayer(PlayTemplates::kBallLayer);
    root->transform()->SetLocalScale({PlayTemplates::kBallTemplateScale, PlayTemplates::kBallTemplateScale, 1});
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // Zero for both templates, since the flag only changes the object's name; Ball raises the
    // scale itself at the first wall or brick contact in Gravity mode.
    body->SetGravityScale(0);
    body->SetFixedRotation(true);
    // Balls pass through each other, so they need no bullet mode: Box2D's own continuous step
    // already keeps a fast dynamic body from tunnelling through walls and bricks.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Discrete);
    auto* circle = root->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(PlayTemplates::kBallRadius);
    // Full bounce and no friction, so the ball's own material takes no speed away at a contact.
    circle->SetMaterial({.bounciness = 1, .friction = 0});
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingOrder(kBallSortingOrder);
    // Ball::Awake looks up the body and the collider on this same object, so both must be in place
    // before it runs.
    root->AddComponent<Ball>()->sp = sprite;
    return root;
}

engine::SceneObject* BuildDot(const char* name, float scale, engine::Color color) {
    engine::SceneObject* root = engine::SceneObject::Create(name);
    root->transform()->SetLocalScale({scale, scale, 1});
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor(color);
    sprite->SetSortingOrder(kDotSortingOrder);
    return root;
}

// Makes a second EquipLauncher call harmless to the registry: the first builder for a path stays.
void RegisterOnce(const std::string& path, engine::Resources::TemplateBuilder builder) {
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

// Dots and markers show the launcher's ball picture.
engine::SceneObject* DotTemplate(const std::string& path, const engine::SpriteRenderer* skin) {
    engine::SceneObject* dot = engine::Resources::LoadTemplate(path);
    // Done at every load rather than in the builder, so the dots take the sprite the launcher has
    // at that moment. Without a skin they keep what they had.
    if (dot && skin) dot->GetComponent<engine::SpriteRenderer>()->SetSprite(skin->sprite());
    return dot;
}

}  // namespace

void PlayTemplates::AddCellBehaviour(engine::SceneObject& root, CellType type) {
    BaseCell* cell = AddKind(root, type);
    cell->type = type;
    // One test drives both flags: a kind that stops balls can also be reduced and can cause a
    // fail, and other kinds can do neither. The BaseCell copy constructor passes the type and both
    // flags on to copies.
    const bool stopsBalls = IsHitableKind(type);
    cell->isCellCanBeReduce = stopsBalls;
    cell->isCellCanCauseFail = stopsBalls;
}

void PlayTemplates::AddDropBallBehaviour(engine::SceneObject& root) {
    auto* body = root.GetComponent<engine::Rigidbody2D>();
    // Reuses a body the object already has and sets its type and gravity either way, so its
    // earlier settings for these do not matter.
    if (!body) body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    root.AddComponent<DropBall>();
}

Player* PlayTemplates::EquipLauncher(engine::SceneObject& launcher) {
    engine::LayerMask::SetLayerName(kBallLayer, "Ball");
    // The collision setup in BuildBall relies on this rule: balls share one layer, and that layer
    // ignores itself.
    engine::Physics2D::IgnoreLayerCollision(kBallLayer, kBallLayer);
    // Registration has to come before the LoadTemplate calls below, which look the templates up by
    // these same paths.
    RegisterOnce("Prefabs/Ball", [] { return BuildBall(false); });
    RegisterOnce("Prefabs/GravityBall", [] { return BuildBall(true); });
    RegisterOnce("Prefabs/TrajectoryDot", [] { return BuildDot("TrajectoryDot", kDotScale, kDotColor); });
    RegisterOnce("Prefabs/RedDot", [] { return BuildDot("RedDot", kMarkerScale, kMarkerColor); });

    // May be null; the dots then get no sprite from the launcher.
    auto* skin = launcher.GetComponent<engine::SpriteRenderer>();
    engine::SceneObject* counterObject = engine::SceneObject::Create("BallCounter");
    counterObject->transform()->SetParent(launcher.transform(), false);
    // Relative to the launcher, so the counter sits 1.1 units below it and moves along with it.
    counterObject->transform()->SetLocalPosition({0, -1.1f, 0});
    auto* counter = counterObject->AddComponent<engine::TextMesh>();
    counter->SetFontSize(48);
    counter->SetCharacterSize(0.25f);
    counter->SetSortingOrder(kBallSortingOrder);

    auto* player = launcher.AddComponent<Player>();
    player->spriteRenderer = skin;
    player->nRemainingBalls = counter;
    engine::SceneObject* ball = engine::Resources::LoadTemplate("Prefabs/Ball");
    engine::SceneObject* gravityBall = engine::Resources::LoadTemplate("Prefabs/GravityBall");
    // The player is returned even here, with its sprite and counter set but no ball or dot
    // prefabs, so a non-null result does not prove that the setup is complete.
    if (!ball || !gravityBall) {
        engine::Debug::LogError("The ball templates could not be built");
        return player;
    }
    player->ballPrefab = ball->GetComponent<Ball>();
    player->gravityBallPrefab = gravityBall->GetComponent<Ball>();
    // Taken from the normal ball for both modes, which works because BuildBall gives both
    // templates the same radius and scale.
    player->BallCollider = ball->GetComponent<engine::CircleCollider2D>();
    player->dotPrefab = DotTemplate("Prefabs/TrajectoryDot", skin);
    player->redDotPrefab = DotTemplate("Prefabs/RedDot", skin);
    return player;
}

}  // namespace Game
