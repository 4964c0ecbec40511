#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "foundation/base/CameraFly.h"
#include "foundation/base/MouseLook.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::CameraFly;
using foundation::MouseLook;

namespace {

// Frames of 0.1 s with input injected through the real input system.
struct CameraControlTest : ::testing::Test {
    testing_support::TestEngine test{0.1};
    InputSystem input;
    float pointerY = 0;

    CameraControlTest() {
        test.engine().AddSystem(input);
        input.Inject(InputEvent::MouseMove(100, pointerY));
        test.StepFrames(1);  // the first frame has no elapsed time
    }
    ~CameraControlTest() override { test.engine().RemoveSystem(input); }

    // One frame in which the pointer moved by (dx, dy) pixels: "Mouse X/Y" read dx/10, dy/10.
    void MoveMouse(float dx, float dy) {
        pointerY += dy;
        input.Inject(InputEvent::MouseMove(100 + dx, pointerY));
        test.StepFrames(1);
        input.Inject(InputEvent::MouseMove(100, pointerY));  // back to x = 100, no y change
        test.StepFrames(1);
    }
};

}  // namespace

TEST_F(CameraControlTest, MouseLookPitchNeverPassesItsLimits) {
    SceneObject* camera = SceneObject::Create("camera");
    auto* look = camera->AddComponent<MouseLook>();
    look->axes = MouseLook::RotationAxes::MouseY;
    for (int i = 0; i < 5; ++i) MoveMouse(0, 40);  // +4 units a frame, 20 degrees each
    EXPECT_FLOAT_EQ(look->rotationY, 60);
    EXPECT_EQ(camera->transform()->localRotation(), Quaternion::Euler(-60, 0, 0));
    for (int i = 0; i < 10; ++i) MoveMouse(0, -40);
    EXPECT_FLOAT_EQ(look->rotationY, -60);
}

TEST_F(CameraControlTest, MouseLookYawsAboutTheLocalUpAxis) {
    SceneObject* camera = SceneObject::Create("camera");
    auto* look = camera->AddComponent<MouseLook>();
    look->axes = MouseLook::RotationAxes::MouseX;
    input.Inject(InputEvent::MouseMove(130, 50));  // +3 units of x: 15 degrees; y is ignored
    test.StepFrames(1);
    EXPECT_EQ(camera->transform()->localRotation(), Quaternion::Euler(0, 15, 0));
    EXPECT_FLOAT_EQ(look->rotationY, 0);

    look->axes = MouseLook::RotationAxes::MouseXAndY;
    input.Inject(InputEvent::MouseMove(150, 60));  // +2 units of x, +1 unit of y
    test.StepFrames(1);
    EXPECT_FLOAT_EQ(look->rotationY, 5);
    EXPECT_EQ(camera->transform()->localRotation(), Quaternion::Euler(-5, 25, 0));
}

TEST_F(CameraControlTest, CameraFlyMovesAlongItsOwnAxesFasterWithShift) {
    SceneObject* camera = SceneObject::Create("camera");
    camera->transform()->SetEulerAngles({0, 90, 0});  // own forward is world +x
    camera->AddComponent<CameraFly>();
    input.Inject(InputEvent::KeyDown(KeyCode::UpArrow));
    test.StepFrames(2);
    EXPECT_EQ(camera->transform()->position(), (Vector3{2, 0, 0}));
    input.Inject(InputEvent::KeyDown(KeyCode::LeftShift));
    test.StepFrames(1);
    EXPECT_EQ(camera->transform()->position(), (Vector3{4, 0, 0}));
    input.Inject(InputEvent::KeyUp(KeyCode::UpArrow));
    test.StepFrames(1);
    EXPECT_EQ(camera->transform()->position(), (Vector3{4, 0, 0}));
}
