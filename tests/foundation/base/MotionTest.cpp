/*
 * Checks the components that move and turn an object at a steady rate, with game time running and
 * stopped.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/base/Move.h"
#include "foundation/base/Rotate.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct MotionTest : ::testing::Test {
    testing_support::TestEngine test{0.1};
    // Both tests stop game time through a static call, so the fixture sets it going again for
    // whatever runs next.
    ~MotionTest() override { Time::SetTimeScale(1); }
};

}  // namespace

TEST_F(MotionTest, MoveGoesAlongTheObjectsOwnAxesOnGameTime) {
    SceneObject* object = SceneObject::Create("mover");
    object->transform()->SetEulerAngles({0, 90, 0});  // own forward is world +x
    object->AddComponent<foundation::Move>();
    test.StepFrames(1);  // the first frame has no elapsed time
    test.StepFrames(5);
    // Five frames of 0.1 s cover 5 units, so the default speed is 10 units a second along the
    // object's forward axis.
    EXPECT_EQ(object->transform()->position(), (Vector3{5, 0, 0}));
    Time::SetTimeScale(0);
    test.StepFrames(5);
    EXPECT_EQ(object->transform()->position(), (Vector3{5, 0, 0}));
}

TEST_F(MotionTest, RotateFollowsGameOrRealTime) {
    SceneObject* scaled = SceneObject::Create("scaled");
    scaled->AddComponent<foundation::Rotate>()->eulerAngle = {0, 0, 90};
    SceneObject* real = SceneObject::Create("real");
    auto* realRotate = real->AddComponent<foundation::Rotate>();
    realRotate->eulerAngle = {0, 0, 90};
    realRotate->timeScale = false;
    // Uses up the frame without elapsed time while the scale is still 1; a timed frame here would
    // already turn the scaled object.
    test.StepFrames(1);
    Time::SetTimeScale(0);
    test.StepFrames(5);
    EXPECT_NEAR(scaled->transform()->eulerAngles().z, 0, 1e-3);
    // Real time goes on at scale 0: 90 degrees a second for 0.5 s is 45.
    EXPECT_NEAR(real->transform()->eulerAngles().z, 45, 1e-3);
}
