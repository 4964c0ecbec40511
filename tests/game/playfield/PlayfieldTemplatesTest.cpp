/*
 * Checks the templates that the playfield instantiates: what each one carries, and how the ones
 * with physics behave in a scene. The fixture registers the templates before each test, which then
 * loads them by path. The cell test runs over a table of expected values, while the drop ball and
 * triangle tests also instantiate copies, so that movement and collider shape are tested through
 * the engine and not just read from fields.
 */
#include "game/playfield/PlayfieldTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "game/playfield/PlayfieldLayers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using engine::SceneObject;

namespace {

// One row of expectations for a cell template. The trigger flag separates cells a ball bounces off
// from those it passes through, and the number flag says whether a child called "Number" must
// exist or must be absent.
struct CellTemplate {
    const char* path;
    const char* tag;
    int layer;
    bool trigger;
    bool number;
};

constexpr int kHit = Game::PlayfieldLayers::HitTarget;

// The eleven hitable cells sit on the hit target layer with solid colliders; the five pickable
// ones use layer 0 and triggers. AddBall is the one pickable that also shows a number. A new cell
// template needs a row here to be covered.
constexpr CellTemplate kCells[] = {
    {"Prefabs/Square", "Hitable", kHit, false, true},
    {"Prefabs/Triangle0", "Hitable", kHit, false, true},
    {"Prefabs/Triangle90", "Hitable", kHit, false, true},
    {"Prefabs/Triangle180", "Hitable", kHit, false, true},
    {"Prefabs/Triangle270", "Hitable", kHit, false, true},
    {"Prefabs/GravitySquare", "Hitable", kHit, false, true},
    {"Prefabs/GravityTriangle", "Hitable", kHit, false, true},
    {"Prefabs/GravityPentagon", "Hitable", kHit, false, true},
    {"Prefabs/GravityHexagon", "Hitable", kHit, false, true},
    {"Prefabs/GravityCircle", "Hitable", kHit, false, true},
    {"Prefabs/Bomb", "Hitable", kHit, false, true},
    {"Prefabs/AddBall", "Pickable", 0, true, true},
    {"Prefabs/AddDiamond", "Pickable", 0, true, false},
    {"Prefabs/ClearRow", "Pickable", 0, true, false},
    {"Prefabs/ClearColumn", "Pickable", 0, true, false},
    {"Prefabs/XBreaker", "Pickable", 0, true, false},
};

// The engine is declared before the log capture, so it is built first and destroyed last. Both
// exist by the time SetUp runs, so errors logged during registration count in the tests too.
struct PlayfieldTemplatesTest : ::testing::Test {
    testing_support::TestEngine test;
    testing_support::LogCapture log;
    void SetUp() override { Game::RegisterPlayfieldTemplates(); }
};

TEST_F(PlayfieldTemplatesTest, CellTemplatesCarryTagLayerColliderPictureAndNumber) {
    for (const CellTemplate& cell : kCells) {
        // Adds the template's path to every failure message in this pass, since the same checks
        // run for all rows.
        SCOPED_TRACE(cell.path);
        SceneObject* root = engine::Resources::LoadTemplate(cell.path);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->tag(), cell.tag);
        EXPECT_EQ(root->layer(), cell.layer);
        auto* collider = root->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->isTrigger(), cell.trigger);
        EXPECT_EQ(root->transform()->localScale().x, 1.0f) << "one slot wide before the grid scales it";

        engine::Transform* sprite = root->transform()->Find("Sprite");
        ASSERT_NE(sprite, nullptr);
        auto* renderer = sprite->sceneObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->sprite(), nullptr);
        EXPECT_NEAR(renderer->sprite()->size().x, 1.0f, 1e-6f);
        engine::Transform* number = root->transform()->Find("Number");
        // Checks both directions: a missing number fails for Square, and an unexpected one fails
        // for ClearRow.
        EXPECT_EQ(number != nullptr, cell.number);
        if (number) {
            auto* text = number->sceneObject()->GetComponent<engine::TextMesh>();
            ASSERT_NE(text, nullptr);
            EXPECT_GT(text->sortingOrder(), renderer->sortingOrder())
                << "the number is drawn over the picture";
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PlayfieldTemplatesTest, WarningAndDropBall) {
    SceneObject* warning = engine::Resources::LoadTemplate("Prefabs/Warning");
    ASSERT_NE(warning, nullptr);
    EXPECT_NE(warning->GetComponentInChildren<engine::SpriteRenderer>(true), nullptr);
    SceneObject* dropBall = engine::Resources::LoadTemplate("Prefabs/DropBall");
    ASSERT_NE(dropBall, nullptr);
    EXPECT_EQ(dropBall->tag(), "DropBall");
    ASSERT_NE(dropBall->GetComponent<engine::CircleCollider2D>(), nullptr);
    EXPECT_TRUE(dropBall->GetComponent<engine::CircleCollider2D>()->isTrigger());
    ASSERT_NE(dropBall->GetComponent<engine::Rigidbody2D>(), nullptr);
    // A dynamic body without gravity: Box2D makes no contact between a kinematic body and the static floor.
    EXPECT_EQ(dropBall->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Dynamic);
    // With a gravity scale of 0 the fall checked below can't come from world gravity; the marker
    // has to bring its own downward motion.
    EXPECT_EQ(dropBall->GetComponent<engine::Rigidbody2D>()->gravityScale(), 0);

    // A dropped marker falls once it is in the scene.
    SceneObject* marker = engine::Instantiate(dropBall);
    // The template itself is not stepped for this check; only the instantiated copy is expected to
    // move.
    test.StepFrames(30);
    EXPECT_LT(marker->transform()->position().y, -1.0f);
}

// The four turns of the triangle: the right angle goes round counter-clockwise from the bottom left,
// the opposite corner stays open.
TEST_F(PlayfieldTemplatesTest, TriangleTurnsCoverTheirRightAngleCorner) {
    // The point lies near the right-angle corner, relative to the brick's centre. Negating it
    // gives the opposite corner, so one vector serves both the solid and the open check.
    struct Turn {
        const char* path;
        engine::Vector2 solidCorner;
    };
    const Turn turns[] = {{"Prefabs/Triangle0", {-0.4f, -0.4f}},
                          {"Prefabs/Triangle90", {0.4f, -0.4f}},
                          {"Prefabs/Triangle180", {0.4f, 0.4f}},
                          {"Prefabs/Triangle270", {-0.4f, 0.4f}}};
    // The overlap query takes a bit mask of layers, not a layer number, hence the shift.
    const int hitTarget = 1 << Game::PlayfieldLayers::HitTarget;
    float x = 0;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.path);
        SceneObject* brick = engine::Instantiate(engine::Resources::LoadTemplate(turn.path));
        brick->transform()->SetPosition({x, 0, 0});
        const engine::Vector2 center{x, 0};
        // Triangle90 stands at x = 3, so its solid point is (3.4, -0.4) and its open point (2.6,
        // 0.4). No frame is stepped after the move, so the query has to see the collider at its
        // new place at once.
        EXPECT_NE(engine::Physics2D::OverlapPoint(center + turn.solidCorner, hitTarget), nullptr);
        EXPECT_EQ(engine::Physics2D::OverlapPoint(center - turn.solidCorner, hitTarget), nullptr);
        // Earlier bricks stay in the scene. A spacing of 3 keeps these one-unit bricks well apart,
        // so a neighbour can't answer for the open corner.
        x += 3;
    }
}

}  // namespace
