/*
 * Tests the spatial queries of the physics world: rays, circle casts and overlaps, with and
 * without layer masks. The fixture builds a fixed column of three bricks and a wall, and most
 * expected numbers follow from its faces: the bricks cover y from 1.5 to 2.5, 3.5 to 4.5 and 5.5
 * to 6.5, and the wall 2.9 to 3.1. Several tests change, destroy or copy colliders and query again
 * without running a step, because queries must see such changes at once. The last test checks that
 * settings and colliders do not carry over from one engine to the next.
 */
#include <gtest/gtest.h>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr int kBrickLayer = 8;
constexpr int kWallLayer = 9;

// A column of bricks above the origin at y = 2, 4, 6 and a wall at y = 3 on its own layer.
struct Physics2DTest : ::testing::Test, Stepper {
    // The Stepper base is constructed before this body runs, so the scene can already be built
    // here.
    Physics2DTest() {
        for (int i = 0; i < 3; ++i) {
            BoxCollider2D* brick = MakeBox("brick" + std::to_string(i), {0, 2.0f + 2 * i}, {1, 1});
            brick->sceneObject()->SetLayer(kBrickLayer);
            bricks.push_back(brick);
        }
        wall = MakeBox("wall", {0, 3}, {4, 0.2f});
        wall->sceneObject()->SetLayer(kWallLayer);
    }
    static int Mask(int layer) { return 1 << layer; }

    std::vector<BoxCollider2D*> bricks;
    BoxCollider2D* wall;
};

}  // namespace

TEST_F(Physics2DTest, RaycastFindsTheNearestColliderOfTheMask) {
    RaycastHit2D any = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(any);
    EXPECT_EQ(any.collider, bricks[0]);
    EXPECT_NEAR(any.point.y, 1.5f, 1e-4f);
    EXPECT_NEAR(any.normal.y, -1, 1e-4f);
    EXPECT_NEAR(any.distance, 1.5f, 1e-4f);

    // The direction has length 5 but only its heading counts: the distance is still 2.9 in world
    // units, and the fraction is 2.9 of the maximum 10.
    RaycastHit2D wallOnly = Physics2D::Raycast({0, 0}, {0, 5}, 10, Mask(kWallLayer));
    ASSERT_TRUE(wallOnly);
    EXPECT_EQ(wallOnly.collider, wall);
    EXPECT_NEAR(wallOnly.distance, 2.9f, 1e-4f);
    EXPECT_NEAR(wallOnly.fraction, 0.29f, 1e-4f);

    // The nearest face is 1.5 away.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 1.4f));  // too short
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 10, Mask(3)));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10));  // no direction
}

TEST_F(Physics2DTest, EmptyHitHasNoColliderAndZeroPointAndNormal) {
    // The column lies above the origin, so a ray pointing down meets nothing.
    const RaycastHit2D none = Physics2D::Raycast({0, 0}, {0, -1});
    EXPECT_FALSE(none);
    EXPECT_EQ(none.collider, nullptr);
    EXPECT_EQ(none.point, Vector2::Zero());
    EXPECT_EQ(none.normal, Vector2::Zero());
    EXPECT_FALSE(Physics2D::CircleCast({0, 0}, 0.3f, {0, -1}));
}

TEST_F(Physics2DTest, CircleCastAllSortsHitsByDistanceAndRespectsTheMask) {
    const auto hits = Physics2D::CircleCastAll({0, 0}, 0.25f, {0, 1}, 20, Mask(kBrickLayer));
    ASSERT_EQ(hits.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider, bricks[i]);
        // The distance is how far the circle's centre travels: the first face is at 1.5 and the
        // radius 0.25, so contact comes at 1.25, and every further brick adds 2. The hit point
        // lies on the brick's face, not at the centre.
        EXPECT_NEAR(hits[i].distance, 1.25f + 2 * i, 0.02f);
        EXPECT_NEAR(hits[i].fraction, hits[i].distance / 20, 1e-4f);
        EXPECT_NEAR(hits[i].point.y, 1.5f + 2 * i, 0.02f);
        EXPECT_NEAR(hits[i].normal.y, -1, 1e-3f);
    }
    const auto all = Physics2D::CircleCastAll({0, 0}, 0.25f, {0, 1}, 20);
    ASSERT_EQ(all.size(), 4u);
    // Without a mask the wall joins in at 2.9 - 0.25 = 2.65, which sorts it between the bricks at
    // 1.25 and 3.25.
    EXPECT_EQ(all[1].collider, wall);

    const RaycastHit2D first = Physics2D::CircleCast({0, 0}, 0.25f, {0, 1}, 20, Mask(kWallLayer));
    EXPECT_EQ(first.collider, wall);
    // A wide circle passing beside the column still grazes it.
    EXPECT_EQ(Physics2D::CircleCastAll({0.7f, 0}, 0.25f, {0, 1}, 20, Mask(kBrickLayer)).size(), 3u);
    // The bricks end at x = 0.5. From 0.7 the circle reaches in to 0.45 and touches; from 0.8 it
    // reaches only 0.55.
    EXPECT_TRUE(Physics2D::CircleCastAll({0.8f, 0}, 0.25f, {0, 1}, 20, Mask(kBrickLayer)).empty());
}

TEST_F(Physics2DTest, CastStartingInsideAColliderHitsItAtDistanceZero) {
    // The circle starts on the top face of the first brick, so it overlaps that brick before it
    // has moved.
    const auto hits = Physics2D::CircleCastAll({0, 2.5f}, 0.2f, {0, 1}, 20, Mask(kBrickLayer));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, bricks[0]);
    EXPECT_EQ(hits[0].distance, 0);
    // With no travel there is no face that was hit first, so the normal is simply the opposite of
    // the cast direction.
    EXPECT_EQ(hits[0].normal, Vector2(0, -1));
    // A ray that starts inside a collider follows the same rule and reports it at distance zero.
    const RaycastHit2D ray = Physics2D::Raycast({0, 2}, {1, 0}, 5);
    EXPECT_EQ(ray.collider, bricks[0]);
    EXPECT_EQ(ray.distance, 0);
}

TEST_F(Physics2DTest, OverlapsRespectTheMask) {
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 2.4f}), bricks[0]);
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 2}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 4}, Mask(kWallLayer)), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0.7f, 2}, 0.25f), bricks[0]);
    EXPECT_EQ(Physics2D::OverlapCircle({0.8f, 2}, 0.25f), nullptr);
    // The circle reaches down to 3.05, just below the wall's top at 3.1.
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 3.2f}, 0.15f, Mask(kWallLayer)), wall);
    EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 3.2f}, 0.15f, Mask(kBrickLayer)), nullptr);
}

TEST_F(Physics2DTest, QueriesSeeTransformChangesAtOnce) {
    BoxCollider2D* moved = bricks[0];
    moved->transform()->SetPosition({5, 0, 0});  // as a tween would
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), moved);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    moved->transform()->SetLocalScale({3, 1, 1});
    // Three times as wide, the box reaches from x = 3.5 to 6.5.
    EXPECT_EQ(Physics2D::OverlapPoint({6.4f, 0}), moved);
    moved->transform()->SetEulerAngles({0, 0, 90});
    // Turned by 90 degrees its long side is vertical, so it now reaches 1.5 up and only 0.5 to the
    // side.
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1.4f}), moved);
    EXPECT_EQ(Physics2D::OverlapPoint({6.4f, 0}), nullptr);

    // Under a parent that moves.
    SceneObject* grid = SceneObject::Create("grid");
    bricks[1]->transform()->SetParent(grid->transform());
    grid->transform()->SetPosition({-10, 0, 0});
    // Only the parent was moved, so the brick's new place has to come from the whole chain of
    // transforms.
    EXPECT_EQ(Physics2D::OverlapPoint({-10, 4}), bricks[1]);
    // Settings changed after creation.
    bricks[2]->SetSize({3, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 6}), bricks[2]);
    bricks[2]->SetOffset({0, 1});
    // The offset lifts the box to y from 6.5 to 7.5, which leaves the old centre at 6 free.
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 7}), bricks[2]);
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 6}), nullptr);
}

TEST_F(Physics2DTest, DestroyedColliderIsGoneFromQueriesAtOnce) {
    Destroy(bricks[0]->sceneObject());
    // Queried before a frame has passed, while the destroyed object may not have been freed yet.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 20, Mask(kBrickLayer)).collider, bricks[1]);
    Destroy(bricks[1]);  // the component alone
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 20, Mask(kBrickLayer)).collider, bricks[2]);
    Steps(2);
    // After the frames in which the destroyed bricks are freed, the third one must still be there,
    // and only once.
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 0.2f, {0, 1}, 20, Mask(kBrickLayer)).size(), 1u);
}

TEST_F(Physics2DTest, EveryColliderShapeAnswersQueries) {
    SceneObject* object = SceneObject::Create("shapes");
    object->transform()->SetPosition({20, 0, 0});
    auto* triangle = object->AddComponent<PolygonCollider2D>();
    // Points are relative to the object at (20, 0). The slanted side runs along x + y = 1, so
    // (0.2, 0.2) is inside and (0.8, 0.8) is not, although both lie in the bounding box.
    triangle->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    auto* circle = object->AddComponent<CircleCollider2D>();
    circle->SetOffset({5, 0});
    auto* edge = object->AddComponent<EdgeCollider2D>();
    // Two joined segments: in the world a horizontal one at y = -2 from x = 19 to 21, then a
    // vertical one down from its right end. The rays below test each segment, and the vertical one
    // from both sides.
    edge->SetPoints({{-1, -2}, {1, -2}, {1, -4}});
    EXPECT_EQ(Physics2D::OverlapPoint({20.2f, 0.2f}), triangle);
    EXPECT_EQ(Physics2D::OverlapPoint({20.8f, 0.8f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({25.4f, 0}), circle);
    EXPECT_EQ(Physics2D::Raycast({20, -1}, {0, -1}).collider, edge);
    EXPECT_EQ(Physics2D::Raycast({22, -3}, {-1, 0}).collider, edge);
    EXPECT_EQ(Physics2D::Raycast({20.5f, -3}, {1, 0}).collider, edge);  // from the other side too
}

TEST_F(Physics2DTest, DegenerateShapesAreRefusedWithAnError) {
    testing_support::LogCapture logs;
    SceneObject* object = SceneObject::Create("flat");
    // Three points on one line enclose nothing; the box below has no width, and the edge has only
    // one point.
    object->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    object->AddComponent<BoxCollider2D>()->SetSize({0, 1});
    object->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}});
    // Brings the colliders into the world now, so that errors raised while their shapes are built
    // are in the log before it is checked.
    Physics2D::SyncTransforms();
    EXPECT_TRUE(logs.Contains("no area", LogLevel::Error));
    EXPECT_TRUE(logs.Contains("at least 2 points", LogLevel::Error));
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), nullptr);
}

TEST_F(Physics2DTest, InstantiatedCopiesGetColliderOfTheirOwn) {
    SceneObject* original = bricks[0]->sceneObject();
    SceneObject* copy = Instantiate(original, Vector3(10, 0, 0), Quaternion::Identity());
    // The query must return the copy's own component, not the original's, and the original must
    // stay where it was.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), copy->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), bricks[0]);
    EXPECT_EQ(copy->GetComponent<BoxCollider2D>()->size(), Vector2(1, 1));
}

TEST(PhysicsWorldTest, EachEngineGetsAFreshWorldWithDefaultSettings) {
    {
        // The first engine ends with this block, before the second is created, so the two never
        // exist together.
        testing_support::TestEngine first;
        EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
        Physics2D::SetGravity({0, -20});
        Physics2D::IgnoreLayerCollision(1, 2, true);
        MakeBox("box", {0, 0}, {1, 1});
        EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
    }
    testing_support::TestEngine second;
    // A new engine has no physics world yet. Gravity and the layer matrix must still read as their
    // defaults, and a query must find nothing.
    EXPECT_EQ(PhysicsWorld::Find(), nullptr);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(1, 2));
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
}
