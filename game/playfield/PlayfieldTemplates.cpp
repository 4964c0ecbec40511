/*
 * Registers a builder function under each "Prefabs/" path of the play scene. A cell's builder
 * makes the root with its tag and collider, adds the child objects for picture and number, and
 * attaches the behaviour last, so AddCellBehaviour receives an object whose parts are already in
 * place. Colliders share their outlines and radii with the painted pictures; a change to one of
 * those shared values moves both.
 */
#include "game/playfield/PlayfieldTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "foundation/base/Move.h"
#include "game/core/CellType.h"
#include "game/core/Constants.h"
#include "game/play/PlayTemplates.h"
#include "game/playfield/CellShapes.h"
#include "game/playfield/PlayfieldLayers.h"
#include "game/play/PlayfieldSprites.h"

namespace Game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Balls keep their speed off every surface of the grid.
constexpr engine::PhysicsMaterial2D kBouncy{.bounciness = 1, .friction = 0};

// The number sorts above the picture, which would otherwise cover it; the launcher, at 20, is
// above both.
constexpr int kSpriteOrder = 10;
constexpr int kNumberOrder = 11;
constexpr int kNumberFontSize = 48;
constexpr float kNumberHeight = 0.36f;  // template units of one line of the number
constexpr Color kWarningRed{0.94f, 0.26f, 0.30f, 1.0f};
constexpr Color kAddBallGreen{0.55f, 0.91f, 0.60f, 1.0f};  // the add-ball pickup and its dropped balls
constexpr float kPlayWidth = 5.62f;                        // the widest play area; the danger band spans it

// The position is set after parenting, so it is relative to the parent.
SceneObject* AddChild(SceneObject* parent, const std::string& name, Vector3 localPosition = {}) {
    SceneObject* child = SceneObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(localPosition);
    return child;
}

// The picture sits on a child, apart from the collider on the root, so it can be scaled without
// changing what balls hit. Warning relies on this child being the first one added.
void AddSprite(SceneObject* root, std::string_view spriteName, Color color = Color::White()) {
    auto* renderer = AddChild(root, "Sprite")->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(PlayfieldSprite(spriteName));
    renderer->SetColor(color);
    renderer->SetSortingOrder(kSpriteOrder);
}

void AddNumber(SceneObject* root, Vector3 localPosition, float height, Color color) {
    auto* number = AddChild(root, "Number", localPosition)->AddComponent<engine::TextMesh>();
    number->SetFontSize(kNumberFontSize);
    // Solves for the character size, taking a line as font size * 0.1 * character size units high:
    // 0.36 / (48 * 0.1) = 0.075. Changing the font size therefore leaves the height as it is.
    number->SetCharacterSize(height / (kNumberFontSize * 0.1f));
    number->SetColor(color);
    number->SetSortingOrder(kNumberOrder);
}

// The name is used for both the object and its picture, so it has to be a key of the painter table
// in PlayfieldSprites.
SceneObject* Brick(const std::string& name, CellType type) {
    SceneObject* root = SceneObject::Create(name);
    root->SetTag(std::string(Constants::HITABLE_TAG));
    root->SetLayer(PlayfieldLayers::HitTarget);
    const CellOutline outline = BrickOutline(type);
    // Round bricks have no points and get a true circle, so balls leave them along a smooth curve
    // instead of off short edges.
    if (outline.points.empty()) {
        auto* collider = root->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(outline.circleRadius);
        collider->SetMaterial(kBouncy);
    } else {
        auto* collider = root->AddComponent<engine::PolygonCollider2D>();
        collider->SetPoints(outline.points);
        collider->SetMaterial(kBouncy);
    }
    AddSprite(root, name);
    AddNumber(root, {}, kNumberHeight, Color::White());
    return root;
}

SceneObject* Bomb() {
    SceneObject* root = SceneObject::Create("Bomb");
    root->SetTag(std::string(Constants::HITABLE_TAG));
    root->SetLayer(PlayfieldLayers::HitTarget);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(kBombRadius);
    // Same centre as the painted body. The fuse and spark above it have no collider of their own,
    // so balls bounce off the body's circle.
    collider->SetOffset({0, -0.04f});
    collider->SetMaterial(kBouncy);
    AddSprite(root, "Bomb");
    // Centred on the body rather than on the slot, and 0.36 * 0.85 = 0.306 units high.
    AddNumber(root, {0, -0.04f, 0}, kNumberHeight * 0.85f, Color::White());
    return root;
}

// Unlike a brick, a pickup is not put on HitTarget, the layer the aim casts stop at. Its collider
// is a trigger, so balls pass through it and it needs no bouncy material.
SceneObject* Pickup(const std::string& name) {
    SceneObject* root = SceneObject::Create(name);
    root->SetTag(std::string(Constants::PICKABLE_TAG));
    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(kPickupRadius);
    trigger->SetTrigger(true);
    AddSprite(root, name);
    return root;
}

SceneObject* AddBallPickup() {
    SceneObject* root = Pickup("AddBall");
    AddNumber(root, {}, kNumberHeight * 0.6f, kAddBallGreen);
    return root;
}

SceneObject* Warning() {
    SceneObject* root = SceneObject::Create("Warning");
    AddSprite(root, "Warning", kWarningRed);
    // Child 0 is the sprite just added. Scaling it instead of the root stretches the one-unit
    // picture to 5.62 by 0.5 and leaves the root's scale at one.
    root->transform()->GetChild(0)->SetLocalScale({kPlayWidth, 0.5f, 1});
    return root;
}

// The renderer is on the root here, so the 0.2 scale shrinks picture and trigger together: the
// painted ball, 0.96 across, becomes about 0.19 wide. The body is kinematic so that the Move
// component, not gravity or contacts, decides how it falls.
SceneObject* DropBall() {
    SceneObject* root = SceneObject::Create("DropBall");
    root->SetTag(std::string(Constants::DropBall_TAG));
    root->transform()->SetLocalScale({0.2f, 0.2f, 1});
    auto* renderer = root->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(BallSkinSprite());
    renderer->SetColor(kAddBallGreen);
    renderer->SetSortingOrder(kSpriteOrder);
    root->AddComponent<engine::CircleCollider2D>()->SetTrigger(true);
    root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root->AddComponent<foundation::Move>()->speed = {0, -6, 0};
    return root;
}

// Play components (game/play): every cell template carries the behaviour of its kind, the drop
// marker its floor rule.
SceneObject* WithCell(SceneObject* root, CellType type) {
    // Handing the same root back lets the registrations below wrap a builder in a single
    // expression.
    PlayTemplates::AddCellBehaviour(*root, type);
    return root;
}

}  // namespace

void RegisterPlayfieldTemplates() {
    // The first entry spells out std::pair to fix the element type of the list; the braced entries
    // after it convert to that type.
    for (auto [name, type] : {std::pair{"Square", CellType::Square},
                              {"Triangle0", CellType::Triangle0},
                              {"Triangle90", CellType::Triangle90},
                              {"Triangle180", CellType::Triangle180},
                              {"Triangle270", CellType::Triangle270},
                              {"GravitySquare", CellType::GravitySquare},
                              {"GravityTriangle", CellType::GravityTriangle},
                              {"GravityPentagon", CellType::GravityPentagon},
                              {"GravityHexagon", CellType::GravityHexagon},
                              {"GravityCircle", CellType::GravityCircle}}) {
        // The lambda holds its own copies of the name and type because it can be called long after
        // the loop has ended. "Square" gives the path "Prefabs/Square", while the object and
        // picture stay plain "Square".
        engine::Resources::RegisterTemplate(std::string("Prefabs/") + name,
                                            [name = std::string(name), type] { return WithCell(Brick(name, type), type); });
    }
    engine::Resources::RegisterTemplate("Prefabs/Bomb", [] { return WithCell(Bomb(), CellType::Bomb); });
    engine::Resources::RegisterTemplate("Prefabs/AddBall", [] { return WithCell(AddBallPickup(), CellType::AddBall); });
    for (auto [name, type] : {std::pair{"AddDiamond", CellType::AddDiamond},
                              {"ClearRow", CellType::ClearRow},
                              {"ClearColumn", CellType::ClearColumn},
                              {"XBreaker", CellType::XBreaker}})
        engine::Resources::RegisterTemplate(std::string("Prefabs/") + name,
                                            [name = std::string(name), type] { return WithCell(Pickup(name), type); });
    // The band is registered bare, with no cell behaviour, since it does not fill a slot.
    engine::Resources::RegisterTemplate("Prefabs/Warning", Warning);
    // The drop marker is not a cell either, so it gets its own behaviour instead of going through
    // WithCell.
    engine::Resources::RegisterTemplate("Prefabs/DropBall", [] {
        SceneObject* root = DropBall();
        PlayTemplates::AddDropBallBehaviour(*root);
        return root;
    });
}

}  // namespace Game
