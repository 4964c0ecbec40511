/*
 * Tests what objects hear about physics contacts and how bodies and colliders react to changes
 * between steps. A test typically builds a small scene of boxes and balls, runs a fixed number of
 * steps of 0.02 seconds, and then looks at what ContactLog components recorded and where the
 * bodies ended up. Many numbers follow from that step length: a ball at speed 5 moves 0.1 per
 * step. The last test builds one scene twice and compares the order of the callbacks across all
 * receivers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace physics_test;
using Texts = std::vector<std::string>;

namespace {

struct ContactTest : ::testing::Test, Stepper {
    // Four walls around the 4 × 4 square centred on the origin.
    void MakeWalls() {
        // Each wall is 1 thick with its centre 2.5 from the origin, so its inner face lies at 2.
        // With a length of 6 the walls overlap at the corners and leave no gap for a ball.
        MakeBox("left", {-2.5f, 0}, {1, 6});
        MakeBox("right", {2.5f, 0}, {1, 6});
        MakeBox("bottom", {0, -2.5f}, {6, 1});
        MakeBox("top", {0, 2.5f}, {6, 1});
    }
};

// Destroys its own object at each collision it hears of, then looks for itself in the world.
// Writes to the test's variables, as it is freed at the end of the frame.
class DestroyOnHit : public Behaviour {
public:
    DestroyOnHit(std::vector<std::string>* hits, bool* foundAfterDestroy) : hits_(hits), found_(foundAfterDestroy) {}
    void OnCollisionEnter2D(const Collision2D& collision) override {
        hits_->push_back(collision.sceneObject()->name());
        // Destroy() takes the collider out of the world at once, but the object itself lives until
        // the end of the frame, so its transform can still be read for the query that follows.
        Destroy(sceneObject());
        *found_ = Physics2D::OverlapPoint(transform()->position().ToVector2()) != nullptr;
    }

private:
    std::vector<std::string>* hits_;
    bool* found_;
};

}  // namespace

TEST_F(ContactTest, ElasticBallKeepsItsSpeedForAMinuteBetweenFourWalls) {
    MakeWalls();
    // A slow ball too: its bounces must not be absorbed by a rest threshold.
    for (float speed : {0.5f, 10.0f, 25.0f}) {
        SCOPED_TRACE(speed);
        // The direction (0.6, 0.8) has length 1, so the ball starts with exactly the given speed.
        Rigidbody2D* ball = MakeBall("ball", {0.3f, -0.2f}, Vector2(0.6f, 0.8f) * speed);
        auto* log = ball->sceneObject()->AddComponent<ContactLog>();
        // At 50 steps per second, 60 * 50 steps make up the minute.
        Steps(1 + 60 * 50);
        EXPECT_NEAR(ball->velocity().Magnitude(), speed, speed * 0.01f);
        // The bounds are loose: at speed 0.5 the ball covers 0.3 * 60 = 18 units in x and 24 in y,
        // which is several crossings of a space just under 4 wide.
        EXPECT_GE(log->Texts("enter").size(), speed > 1 ? 20u : 3u);
        const Vector2 at = ball->position();
        // The centre must still be inside the inner faces, so even the fastest ball has not
        // slipped through a wall.
        EXPECT_LT(std::abs(at.x), 2.0f);
        EXPECT_LT(std::abs(at.y), 2.0f);
        // Leaves the square empty for the ball of the next round.
        Destroy(ball->sceneObject());
    }
}

TEST_F(ContactTest, TwoBallsHittingOneBrickInTheSameStepBothGetTheirContact) {
    auto* brick = MakeBox("brick", {0, 0}, {1, 1})->sceneObject()->AddComponent<ContactLog>();
    // The scene is symmetric: each ball has radius 0.1 and its edge is 0.1 away from the brick,
    // which is one step's travel at speed 5, so both arrive in the same step.
    auto* left = MakeBall("left", {-0.7f, 0}, {5, 0})->sceneObject()->AddComponent<ContactLog>();
    auto* right = MakeBall("right", {0.7f, 0}, {-5, 0})->sceneObject()->AddComponent<ContactLog>();
    Steps(4);
    ASSERT_EQ(left->Texts("enter"), Texts{"enter brick"});
    ASSERT_EQ(right->Texts("enter"), Texts{"enter brick"});
    EXPECT_EQ(left->entries[0].frame, right->entries[0].frame);
    Texts brickEnters = brick->Texts("enter");
    // The test does not fix which ball the brick hears of first, so the names are sorted before
    // comparing.
    std::sort(brickEnters.begin(), brickEnters.end());
    EXPECT_EQ(brickEnters, (Texts{"enter left", "enter right"}));
}

TEST_F(ContactTest, BrickDestroyedByItsFirstContactSkipsTheSecondAndLeavesTheWorldAtOnce) {
    std::vector<std::string> brickHits;
    // Starts as true, so the check at the end also fails if the handler never ran.
    bool foundAfterDestroy = true;
    MakeBox("brick", {0, 0}, {1, 1})->sceneObject()->AddComponent<DestroyOnHit>(&brickHits, &foundAfterDestroy);
    auto* left = MakeBall("left", {-0.7f, 0}, {5, 0})->sceneObject()->AddComponent<ContactLog>();
    auto* right = MakeBall("right", {0.7f, 0}, {-5, 0})->sceneObject()->AddComponent<ContactLog>();
    Steps(4);

    ASSERT_EQ(brickHits.size(), 1u);
    // Either ball may be reported first. The name the brick recorded tells which one it was, and
    // the other is the one whose contact must have been dropped.
    ContactLog* skipped = brickHits[0] == "left" ? right : left;
    EXPECT_TRUE(skipped->Texts("enter").empty());
    EXPECT_FALSE(foundAfterDestroy);
}

TEST_F(ContactTest, TriggerPickupIsReportedOnceOnEnterAndOnceOnExit) {
    BoxCollider2D* pickup = MakeBox("pickup", {0, 0}, {0.5f, 0.5f});
    pickup->SetTrigger(true);
    auto* pickupLog = pickup->sceneObject()->AddComponent<ContactLog>();
    Rigidbody2D* ball = MakeBall("ball", {-1, 0}, {5, 0});
    auto* ballLog = ball->sceneObject()->AddComponent<ContactLog>();
    // 30 steps of 0.1 take the ball about 3 units, from x = -1 well past the pickup, which ends at
    // x = 0.25.
    Steps(30);
    // The full logs are compared, so a repeated event or an ordinary collision would fail the
    // test.
    EXPECT_EQ(pickupLog->Texts(), (Texts{"trigger-enter ball", "trigger-exit ball"}));
    EXPECT_EQ(ballLog->Texts(), (Texts{"trigger-enter pickup", "trigger-exit pickup"}));
    EXPECT_NEAR(ball->velocity().x, 5.0f, 1e-4f);  // passed through
}

TEST_F(ContactTest, BrickMovedBySettingItsTransformIsHitAtItsNewPlaceInTheNextStep) {
    for (bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic body" : "collider without body");
        // Parked at y = 5, out of the ball's way, until it is moved below.
        BoxCollider2D* brick = MakeBox("brick", {0, 5}, {0.4f, 0.4f});
        if (kinematic) brick->sceneObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        Rigidbody2D* ball = MakeBall("ball", {-3, 0}, {10, 0});
        auto* log = ball->sceneObject()->AddComponent<ContactLog>();
        Steps(2);
        ASSERT_TRUE(log->entries.empty());
        // In front of the ball, closer than one step's travel (0.2).
        const float front = ball->position().x + 0.1f + 0.2f + 0.05f;
        // The sum is the ball's radius 0.1, half the brick's width 0.2 and a gap of 0.05. With the
        // ball at x = -2.6, for example, the brick's centre goes to -2.25 and its near face to
        // -2.45, just ahead of the ball's edge at -2.5. A step that still used the old place would
        // report no hit.
        brick->transform()->SetPosition({front, 0, 0});
        Steps(1);
        ASSERT_EQ(log->Texts("enter"), Texts{"enter brick"});
        const ContactPoint2D contact = log->collisions[0].GetContact(0);
        EXPECT_NEAR(contact.point.x, front - 0.2f, 0.02f);
        EXPECT_NEAR(contact.normal.x, -1, 1e-3f);  // from the brick towards the ball
        EXPECT_LT(ball->velocity().x, 0);
        Destroy(brick->sceneObject());
        Destroy(ball->sceneObject());
        // Gives the destroyed objects a frame in which to be freed before the next round uses the
        // same names and places.
        Steps(1);
    }
}

TEST_F(ContactTest, CollisionCarriesTheOtherSideThePointsNormalAndRelativeVelocity) {
    BoxCollider2D* floor = MakeBox("floor", {0, -1}, {4, 1});
    auto* floorLog = floor->sceneObject()->AddComponent<ContactLog>();
    Rigidbody2D* ball = MakeBall("ball", {0, 0}, {0, -5}, 0.25f);
    auto* ballLog = ball->sceneObject()->AddComponent<ContactLog>();
    Steps(10);
    ASSERT_FALSE(ballLog->collisions.empty());
    const Collision2D& seenByBall = ballLog->collisions[0];
    EXPECT_EQ(seenByBall.collider(), floor);
    EXPECT_EQ(seenByBall.sceneObject(), floor->sceneObject());
    // The floor is a collider without a body, so the ball sees no rigidbody on the other side.
    EXPECT_EQ(seenByBall.rigidbody(), nullptr);
    EXPECT_EQ(seenByBall.otherCollider(), ball->GetComponent<Collider2D>());
    ASSERT_EQ(seenByBall.contactCount(), 1);
    // The floor is 1 high and centred at y = -1, so its top, where the ball touches, is at -0.5.
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, -0.5f, 0.02f);
    // The normal points towards the receiver: up for the ball, down for the floor.
    EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1, 1e-3f);
    // Relative velocity is the receiver's velocity minus the other side's, taken before the
    // bounce: -5 - 0 = -5 for the ball and 0 - (-5) = 5 for the floor.
    EXPECT_NEAR(seenByBall.relativeVelocity().y, -5, 1e-3f);

    const Collision2D& seenByFloor = floorLog->collisions[0];
    EXPECT_EQ(seenByFloor.collider(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByFloor.rigidbody(), ball);
    EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_NEAR(seenByFloor.relativeVelocity().y, 5, 1e-3f);
}

TEST_F(ContactTest, RestingContactStaysEveryStepAndExitsWhenLifted) {
    BoxCollider2D* floor = MakeBox("floor", {0, -1}, {4, 1});
    // Both materials get zero bounciness, as a bounce would break the contact into repeated enters
    // and exits instead of one enter followed by stays.
    floor->SetMaterial({.bounciness = 0, .friction = 0.4f});
    // Despite its name this is a circle; with radius 0.1 at y = -0.4 it starts exactly on the
    // floor's top at -0.5.
    Rigidbody2D* box = MakeBall("box", {0, -0.4f}, {0, 0}, 0.1f);
    box->SetGravityScale(1);
    box->GetComponent<CircleCollider2D>()->SetMaterial({.bounciness = 0, .friction = 0.4f});
    auto* log = box->sceneObject()->AddComponent<ContactLog>();
    Steps(40);
    Texts texts = log->Texts();
    ASSERT_GE(texts.size(), 10u);
    EXPECT_EQ(texts.front(), "enter floor");
    EXPECT_EQ(texts.back(), "stay floor");
    EXPECT_EQ(log->Texts("enter").size(), 1u);
    box->SetPosition({0, 3});
    Steps(1);
    EXPECT_EQ(log->Texts().back(), "exit floor");
    // On exit the two no longer touch, so the collision carries no contact points.
    EXPECT_EQ(log->collisions.back().contactCount(), 0);
}

TEST_F(ContactTest, DeactivatingRemovesTheColliderAtOnceAndReactivatingBringsItBack) {
    BoxCollider2D* brick = MakeBox("brick", {0, 0}, {1, 1});
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), brick);
    brick->sceneObject()->SetActive(false);
    // No step runs between the change and the query, so the collider has to leave the world inside
    // SetActive() or, at the latest, when the query is made.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Rigidbody2D* ball = MakeBall("ball", {-1, 0}, {5, 0});
    Steps(20);
    // 20 steps of 0.1 bring the ball to about x = 1; a brick still in place would have turned it
    // back at its left face.
    EXPECT_GT(ball->position().x, 0.5f);  // flew through
    brick->sceneObject()->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), brick);
    // Disabling the component alone must have the same effect as deactivating its whole object.
    brick->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(ContactTest, DeactivatingTheBallRemovesItsBodyAtOnce) {
    Rigidbody2D* ball = MakeBall("ball", {0, 0}, {1, 0});
    ASSERT_TRUE(Physics2D::OverlapPoint({0, 0}));
    const size_t bodies = PhysicsWorld::Find()->box2d().GetBodyCount();
    ball->sceneObject()->SetActive(false);
    // Only the ball's own body may go, and without waiting for a step.
    EXPECT_EQ(PhysicsWorld::Find()->box2d().GetBodyCount(), bodies - 1);
    Steps(5);
    // The ball had speed 1 when it was deactivated, yet the 5 steps must not move it.
    EXPECT_EQ(ball->transform()->position().x, 0);
    ball->sceneObject()->SetActive(true);
    // 6 steps of 0.02 at speed 2 give 0.24, so a remainder of the old speed or a catch-up for the
    // inactive time would show in the position.
    ball->SetVelocity({2, 0});
    Steps(6);
    EXPECT_NEAR(ball->position().x, 0.24f, 1e-3f);  // from rest, 6 steps
}

TEST_F(ContactTest, LayersIgnoredByTheMatrixPassThroughEachOther) {
    BoxCollider2D* wall = MakeBox("wall", {1, 0}, {0.2f, 2});
    wall->sceneObject()->SetLayer(9);
    Rigidbody2D* ball = MakeBall("ball", {0, 0}, {5, 0});
    ball->sceneObject()->SetLayer(8);
    Physics2D::IgnoreLayerCollision(8, 9, true);
    // Set as (8, 9) and read as (9, 8): the matrix does not depend on the order of the two layers.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Steps(20);
    // The wall covers x from 0.9 to 1.1, so the ball has gone right through it.
    EXPECT_GT(ball->position().x, 1.5f);
    // Moving the ball to a colliding layer takes effect at the next step.
    ball->sceneObject()->SetLayer(0);
    ball->SetVelocity({-5, 0});
    Steps(20);
    // Now the ball comes back from the right and must bounce off the wall's right face at 1.1,
    // which turns its velocity positive again.
    EXPECT_GT(ball->position().x, 1.1f);
    EXPECT_GT(ball->velocity().x, 0);
}

TEST_F(ContactTest, TimeScaleZeroStopsTheWorld) {
    Rigidbody2D* ball = MakeBall("ball", {0, 0}, {1, 0});
    Steps(2);
    const float x = ball->position().x;
    Time::SetTimeScale(0);
    Steps(10);
    // Compared exactly: with no simulation step the position may not change by even a rounding
    // error.
    EXPECT_EQ(ball->position().x, x);
    Time::SetTimeScale(1);
    Steps(1);
    // One step at speed 1 is 0.02. The 10 frames spent at time scale zero are not made up for.
    EXPECT_NEAR(ball->position().x, x + 0.02f, 1e-4f);
}

TEST_F(ContactTest, ThrowingHandlerIsLoggedAndTheOtherSideStillHearsOfTheContact) {
    struct Thrower : Behaviour {
        void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("boom"); }
    };
    testing_support::LogCapture logs;
    MakeBox("brick", {0, 0}, {1, 1})->sceneObject()->AddComponent<Thrower>();
    auto* ball = MakeBall("ball", {-0.7f, 0}, {5, 0})->sceneObject()->AddComponent<ContactLog>();
    // The exception must not escape from here; it is caught on the way, logged, and the remaining
    // receivers are still called.
    Steps(4);
    EXPECT_EQ(ball->Texts("enter"), Texts{"enter brick"});
    EXPECT_TRUE(logs.Contains("boom"));
}

// The same scene gives the same sequence of callbacks across all receivers, run after run.
TEST(ContactOrderTest, DeliveryOrderIsTheSameInEveryRun) {
    struct Shared : Behaviour {
        explicit Shared(std::vector<std::string>* log) : log_(log) {}
        void OnCollisionEnter2D(const Collision2D& collision) override {
            // Receiver first, then the object it hit, so the list shows who was called as well as
            // in which order.
            log_->push_back(sceneObject()->name() + "<" + collision.sceneObject()->name());
        }
        std::vector<std::string>* log_;
    };
    auto run = [] {
        // Declared before the stepper, so it outlives the components that hold a pointer to it.
        std::vector<std::string> log;
        Stepper stepper;
        for (int i = 0; i < 4; ++i) {
            // Bricks 1 wide at a spacing of 1.5 leave gaps of 0.5, and the balls sit 0.3 either
            // side of a brick's centre, so each ball meets only its own brick.
            const float x = static_cast<float>(i) * 1.5f;
            MakeBox("brick" + std::to_string(i), {x, 1}, {1, 0.5f})->sceneObject()->AddComponent<Shared>(&log);
            for (int j = 0; j < 2; ++j)
                MakeBall("ball" + std::to_string(i) + std::to_string(j), {x - 0.3f + 0.6f * j, 0}, {0, 5})
                    ->sceneObject()
                    ->AddComponent<Shared>(&log);
        }
        // A ball's edge starts 0.65 below its brick and rises 0.1 per step, so all of them hit in
        // about the seventh step and are reported together.
        stepper.Steps(10);
        return log;
    };
    const std::vector<std::string> first = run();
    // 4 bricks with 2 balls each make 8 contacts, and both sides of each contact are told.
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(run(), first);
}
