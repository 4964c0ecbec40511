/*
 * Steps the engine at 0.02 s per frame and compares what a body reports with its transform, its
 * colliders and point queries. The scenes are built from the helpers of the shared header, and a
 * test sets its bodies up before it calls Steps. The first frame of a test carries no time, so
 * Steps(1 + 50) means 50 fixed steps, or one second; later calls need no extra frame.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsScene.h"

using namespace engine;
using namespace physics_test;

static_assert(std::is_copy_constructible_v<Rigidbody2D>);
static_assert(std::is_copy_constructible_v<CircleCollider2D> && std::is_copy_constructible_v<BoxCollider2D>);

namespace {

// A new fixture is built for each test, so each one gets its own engine and its own first frame
// without time.
struct Rigidbody2DTest : ::testing::Test, Stepper {};

}  // namespace

TEST_F(Rigidbody2DTest, FallingBodyWritesItsPoseToTheTransform) {
    SceneObject* object = SceneObject::Create("crate");
    object->transform()->SetPosition({1, 10, 3});
    auto* body = object->AddComponent<Rigidbody2D>();
    object->AddComponent<BoxCollider2D>();
    Steps(1 + 50);
    // One second of free fall under the default gravity (semi-implicit Euler).
    const Vector3 at = object->transform()->position();
    // Velocity is updated before position, so n steps fall g * dt² * n(n + 1) / 2. With n = 50
    // that is 9.81 * 0.0004 * 1275 = 9.81 * 0.51, hence the factor 1.02 in place of 1.
    EXPECT_NEAR(at.y, 10 - 0.5f * 9.81f * 1.02f, 0.01f);
    EXPECT_EQ(at.x, 1);
    EXPECT_EQ(at.z, 3);  // depth is kept
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    EXPECT_EQ(body->position(), at.ToVector2());
}

TEST_F(Rigidbody2DTest, SettingsApplyBeforeAndAfterTheBodyExists) {
    Rigidbody2D* ball = MakeBall("ball", {0, 0}, {3, 0});
    ball->SetAngularVelocity(90);
    EXPECT_EQ(ball->velocity(), Vector2(3, 0));
    Steps(1 + 50);
    EXPECT_NEAR(ball->position().x, 3, 1e-3f);
    EXPECT_NEAR(ball->rotation(), 90, 0.01f);
    EXPECT_NEAR(ball->transform()->eulerAngles().z, 90, 0.01f);

    // With rotation fixed, the angular velocity set next must not turn the ball: it stays at 90
    // degrees, not 180.
    ball->SetFixedRotation(true);
    ball->SetAngularVelocity(90);
    ball->SetGravityScale(1);
    Steps(50);
    EXPECT_NEAR(ball->rotation(), 90, 0.01f);
    EXPECT_LT(ball->velocity().y, -9);
    ball->SetBodyType(RigidbodyType2D::Static);
    // The ball was still falling when it turned static, so ten steps would show a velocity that is
    // still applied.
    const Vector2 parked = ball->position();
    Steps(10);
    EXPECT_EQ(ball->position(), parked);
}

TEST_F(Rigidbody2DTest, SetPositionMovesBodyAndTransformAtOnce) {
    Rigidbody2D* ball = MakeBall("ball", {0, 0}, {0, 0});
    Steps(2);
    // No step runs after this call, so the checks below see what the setter itself did to the
    // body, the transform and the query.
    ball->SetPosition({4, 5});
    EXPECT_EQ(ball->position(), Vector2(4, 5));
    EXPECT_EQ(ball->transform()->position(), Vector3(4, 5, 0));
    EXPECT_TRUE(Physics2D::OverlapPoint({4, 5}));
    ball->SetRotation(30);
    EXPECT_NEAR(ball->rotation(), 30, 1e-3f);
    EXPECT_NEAR(ball->transform()->eulerAngles().z, 30, 1e-3f);
}

TEST_F(Rigidbody2DTest, BodyNotSimulatedNeitherMovesNorTouchesNorIsFound) {
    MakeBox("wall", {1, 0}, {0.2f, 2});
    Rigidbody2D* ball = MakeBall("ball", {0, 0}, {5, 0});
    ball->SetSimulated(false);
    Steps(20);
    EXPECT_EQ(ball->position(), Vector2(0, 0));
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    ball->SetSimulated(true);
    // At 5 units/s the ball moves 0.1 a step and touches the wall when its centre reaches 0.8,
    // after about 8 of the 20 steps.
    Steps(20);
    EXPECT_LT(ball->velocity().x, 0);  // bounced off the wall
}

TEST_F(Rigidbody2DTest, ContinuousDetectionStopsAFastBallAtAThinMovingPlate) {
    for (auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
        SCOPED_TRACE(mode == CollisionDetectionMode2D::Continuous ? "continuous" : "discrete");
        SceneObject* plate = MakeBox("plate", {1, 0}, {0.05f, 2})->sceneObject();
        plate->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        // The ball covers 90 * 0.02 = 1.8 units a step, far more than the plate's 0.05, so a
        // discrete step goes from 0 to 1.8 without ever overlapping it.
        Rigidbody2D* ball = MakeBall("ball", {0, 0}, {90, 0}, 0.05f);
        ball->SetCollisionDetectionMode(mode);
        Steps(3);
        if (mode == CollisionDetectionMode2D::Continuous)
            EXPECT_LT(ball->position().x, 1);
        else
            EXPECT_GT(ball->position().x, 1);
        // Clears the scene, so that the next mode meets only its own plate and ball.
        Destroy(plate);
        Destroy(ball->sceneObject());
        Steps(1);
    }
}

TEST_F(Rigidbody2DTest, CollidersOfChildrenMoveWithTheBodyUntilReparented) {
    SceneObject* root = SceneObject::Create("paddle");
    auto* body = root->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({1, 0});
    SceneObject* part = SceneObject::Create("part");
    part->transform()->SetParent(root->transform());
    part->transform()->SetLocalPosition({0, 2, 0});
    auto* box = part->AddComponent<BoxCollider2D>();
    Steps(1 + 50);
    EXPECT_EQ(box->attachedRigidbody(), body);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 2}), box);
    EXPECT_NEAR(part->transform()->position().x, 1, 1e-3f);

    part->transform()->SetParent(nullptr);  // now a static collider where it stands
    Steps(50);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 2}), box);
    EXPECT_NEAR(root->transform()->position().x, 2, 1e-3f);

    // A body added later takes over the object's collider; removing it leaves it static again.
    auto* late = part->AddComponent<Rigidbody2D>();
    late->SetGravityScale(0);
    late->SetVelocity({0, 1});
    Steps(50);
    EXPECT_EQ(box->attachedRigidbody(), late);
    // One second at (0, 1) carries the collider from (1, 2) to (1, 3).
    EXPECT_EQ(Physics2D::OverlapPoint({1, 3}), box);
    Destroy(late);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 3}), box);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}
