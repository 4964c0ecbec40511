/*
 * Checks the transform hierarchy: how local and world placement follow from each other, and how
 * parenting and destruction act on a tree. The tests build small trees of objects in a fresh
 * engine and compare positions with a small tolerance, as rotation brings in float rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct TransformTest : ::testing::Test {
    testing_support::TestEngine test;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(TransformTest, WorldPlacementThroughAParentChain) {
    Transform* parent = SceneObject::Create("p")->transform();
    Transform* child = SceneObject::Create("c")->transform();
    parent->SetPosition({1, 1, 0});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    child->SetParent(parent, false);
    child->SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2,
    // 0), and adding (1, 1, 0) gives (1, 3, 0).
    ExpectNear(child->position(), {1, 3, 0});  // x axis turned to y, scaled by 2
    EXPECT_NEAR(child->eulerAngles().z, 90, 1e-3f);
    ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalAndChangeCountRises) {
    Transform* parent = SceneObject::Create("p")->transform();
    Transform* a = SceneObject::Create("a")->transform();
    Transform* b = SceneObject::Create("b")->transform();
    parent->SetPosition({5, 0, 0});
    a->SetPosition({1, 0, 0});
    b->SetPosition({1, 0, 0});
    // With true the world position stays, so the local one becomes 1 - 5 = -4. With false the
    // local position stays, so the world one becomes 5 + 1 = 6.
    a->SetParent(parent, true);
    b->SetParent(parent, false);
    ExpectNear(a->position(), {1, 0, 0});
    ExpectNear(a->localPosition(), {-4, 0, 0});
    ExpectNear(b->position(), {6, 0, 0});
    uint64_t before = a->changeCount();
    parent->SetPosition({0, 0, 0});  // moving the parent changes the child's world placement
    EXPECT_GT(a->changeCount(), before);
    EXPECT_EQ(parent->childCount(), 2);
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->GetChild(0), b);
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
    testing_support::LogCapture capture;
    Transform* parent = SceneObject::Create("p")->transform();
    Transform* child = SceneObject::Create("c")->transform();
    child->SetParent(parent);
    // Accepting this would close a loop, and a walk up the parents would never reach a root. The
    // call leaves the parent a root and logs an error.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(capture.Contains("own descendant", LogLevel::Error));
}

TEST_F(TransformTest, DestroyingAParentTakesItsChildren) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c");
    child->transform()->SetParent(parent->transform());
    Ref<SceneObject> childHandle(child);
    Destroy(parent);
    // The handle turns false at once, before a frame has run.
    EXPECT_FALSE(childHandle);
    test.StepFrames(1);
    EXPECT_TRUE(test.engine().world().objects().empty());
}
