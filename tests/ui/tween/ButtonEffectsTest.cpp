/*
 * Checks the button effects by moving, pressing and releasing a pointer over a real button and
 * stepping frames while the tweens run. The scale, offset and rotation tests let one frame pass
 * before the pointer arrives, so that the effect starts from the state the test has set up. They
 * then look both at the way there and at the return to rest. Three frames make 0.05 s.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"
#include "ui/tween/TweenScale.h"
#include "ui/tween/UIButtonActivate.h"
#include "ui/tween/UIButtonOffset.h"
#include "ui/tween/UIButtonRotation.h"
#include "ui/tween/UIButtonScale.h"

using namespace engine;
using namespace ui;

namespace {

// A 300 × 120 button in the middle of the canvas, driven through the real event system.
struct ButtonEffectsTest : ::testing::Test {
    ui_test::UiScene scene;
    RectTransform* button = ui_test::AddRect(scene.root(), "button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {0, 0}, {300, 120});
    // Canvas points turned into screen positions: the middle, which is on the button, and 600
    // units up, far beyond the button's upper edge at 60.
    Vector2 at = scene.ScreenOf({0, 0});
    Vector2 away = scene.ScreenOf({0, 600});

    ButtonEffectsTest() { button->sceneObject()->AddComponent<Image>(); }
};

}  // namespace

TEST_F(ButtonEffectsTest, ScaleGoesToTheAbsoluteHoverScaleAndBack) {
    // A rest scale other than 1 tells an absolute hover scale from a factor: the button goes from
    // 2 to 1, where a factor of 1 would leave it at 2.
    button->SetLocalScale({2, 2, 1});
    button->sceneObject()->AddComponent<UIButtonScale>();
    scene.test.StepFrames(1);
    scene.MoveTo(at);
    scene.test.StepFrames(12);
    EXPECT_EQ(button->localScale(), Vector3(1, 1, 1));
    scene.MoveTo(away);
    scene.test.StepFrames(12);
    EXPECT_EQ(button->localScale(), Vector3(2, 2, 1));
}

TEST_F(ButtonEffectsTest, OffsetComesBackToTheAnchoredPositionItMoved) {
    // Anchored at the parent's right edge, its local and anchored positions differ.
    button->SetAnchors({1, 0.5f}, {1, 0.5f});
    button->SetAnchoredPosition({-200, 50});
    auto* offset = button->sceneObject()->AddComponent<UIButtonOffset>();
    offset->pressed = {20, -20, 0};
    scene.test.StepFrames(1);
    // The button no longer sits in the middle, so the point to press is worked out from its own
    // local position.
    const Vector2 on = scene.ScreenOf({button->localPosition().x, button->localPosition().y});
    scene.MoveTo(on);
    scene.Press(on);
    scene.test.StepFrames(3);  // 0.05 s into the pressed tween
    // The pressed offset leads from -200 to -180. A value strictly between the two shows that the
    // tween is under way when the release comes.
    const Vector2 reached = button->anchoredPosition();
    EXPECT_GT(reached.x, -200);
    EXPECT_LT(reached.x, -180);
    scene.Release(on);
    scene.test.StepFrames(6);
    EXPECT_GT(button->anchoredPosition().x, -200);  // on its way back from where it had got to
    scene.test.StepFrames(10);
    // The return ends at the position held before the press, although it set out from halfway.
    EXPECT_EQ(button->anchoredPosition(), Vector2(-200, 50));
}

TEST_F(ButtonEffectsTest, RotationTurnsAlongTheShorterArc) {
    button->SetLocalEulerAngles({0, 0, 350});
    auto* rotation = button->sceneObject()->AddComponent<UIButtonRotation>();
    rotation->pressed = {0, 0, 30};
    scene.test.StepFrames(1);
    scene.MoveTo(at);
    scene.Press(at);
    // The offset of 30 turns 350 to 380, which reads as 20. The short way passes through 0, so
    // each frame must show 350 to 360 or 0 to 20, with 0.1 to spare for rounding; the long way
    // would show angles such as 180.
    for (int frame = 0; frame < 15; ++frame) {
        scene.test.StepFrames(1);
        const float z = button->localEulerAngles().z;
        EXPECT_TRUE(z >= 349.9f || z <= 20.1f) << "turned through " << z;
    }
    EXPECT_NEAR(button->localEulerAngles().z, 20, 1e-2);
    scene.Release(at);
    scene.test.StepFrames(15);
    EXPECT_NEAR(button->localEulerAngles().z, 350, 1e-2);
}

TEST_F(ButtonEffectsTest, DisablingAnEffectPutsTheTargetAtRest) {
    auto* effect = button->sceneObject()->AddComponent<UIButtonScale>();
    scene.test.StepFrames(1);
    scene.MoveTo(at);
    scene.Press(at);
    // Two frames leave the tween unfinished. Disabling the effect must then restore the scale at
    // once, with no further frame, and also switch off the TweenScale it drives on the same
    // object.
    scene.test.StepFrames(2);
    effect->SetEnabled(false);
    EXPECT_EQ(button->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(button->sceneObject()->GetComponent<TweenScale>()->enabled());
}

TEST_F(ButtonEffectsTest, ActivateShowsItsTargetOnAClick) {
    SceneObject* panel = SceneObject::Create("panel");
    panel->SetActive(false);
    auto* activate = button->sceneObject()->AddComponent<UIButtonActivate>();
    activate->target = panel;
    scene.MoveTo(at);
    scene.Press(at);
    // The press alone must not count: the panel stays hidden for a frame and appears after the
    // release over the button.
    scene.test.StepFrames(1);
    EXPECT_FALSE(panel->activeSelf());
    scene.Release(at);
    scene.test.StepFrames(1);
    EXPECT_TRUE(panel->activeSelf());
}
