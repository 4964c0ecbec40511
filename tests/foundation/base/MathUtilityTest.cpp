/*
 * Checks time-based interpolation, where each call adds the frame time to a timer held by the
 * caller, and stepping Euler angles towards a target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "foundation/base/MathUtility.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::MathUtility;

namespace {

// Moves a value from 0 to 1 over one second, once a frame.
struct Lerper : Behaviour {
    // UniformLerp advances this in place, so it must outlive the call and belong to one movement
    // only.
    float timer = 0;
    std::vector<float> values;
    void Update() override { values.push_back(MathUtility::UniformLerp(0.0f, 1.0f, timer, 1.0f)); }
};

}  // namespace

TEST(MathUtilityTest, UniformLerpAdvancesWithFrameTimeAndHoldsAtTheEnd) {
    testing_support::TestEngine test(0.25);
    auto* lerper = SceneObject::Create("lerp")->AddComponent<Lerper>();
    test.StepFrames(1);  // the first frame has no elapsed time
    // Drops the value recorded in the frame without elapsed time, so the list starts at the first
    // real step.
    lerper->values.clear();
    test.StepFrames(6);
    EXPECT_EQ(lerper->values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1}));
    // The timer runs on past the duration, 6 * 0.25 = 1.5, while the value holds at 1.
    EXPECT_FLOAT_EQ(lerper->timer, 1.5f);
}

TEST(MathUtilityTest, UniformLerpOfVectorsAndRotations) {
    testing_support::TestEngine test(0.25);
    test.StepFrames(2);  // Time::deltaTime() is now 0.25
    float timer = 0;
    // The share is 0.25 / 2 = 0.125, and 0.125 * (2, 4, 0) = (0.25, 0.5, 0).
    EXPECT_EQ(MathUtility::UniformLerp(Vector3{0, 0, 0}, Vector3{2, 4, 0}, timer, 2.0f),
              (Vector3{0.25f, 0.5f, 0}));
    // The call above left 0.25 in the timer; without the reset the next share would be 1 instead
    // of one half.
    timer = 0;
    const Quaternion half =
        MathUtility::UniformLerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), timer, 0.5f);
    EXPECT_NEAR(half.EulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(Quaternion::Dot(half, half), 1, 1e-5);  // normalised
}

TEST(MathUtilityTest, MoveTowardsAngleTakesTheShorterWayAndSnapsWithinReach) {
    const Vector3 moved = MathUtility::MoveTowardsAngle({350, 10, 0}, {10, 350, 4}, 5);
    EXPECT_FLOAT_EQ(moved.x, 355);  // forward across 360
    EXPECT_FLOAT_EQ(moved.y, 5);    // backward across 0
    EXPECT_FLOAT_EQ(moved.z, 4);    // within reach: the target exactly
    // Each axis moves by up to 30 on its own. Half a turn is equally far both ways and goes
    // upwards here.
    EXPECT_EQ(MathUtility::MoveTowardsAngle({0, 0, 0}, {180, -90, 30}, 30), (Vector3{30, -30, 30}));
}
