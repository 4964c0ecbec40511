/*
 * Checks what the single kinds of tweener make of the eased factor: anchored position, angles,
 * whole-number height, volume and counted text, and how slider colours blend. Where timing matters
 * the tests step frames of 0.05 s; where rounding matters they switch the tweener off and call
 * Sample with an exact factor. Clamping is checked by keeping the highest value seen over a whole
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "ui/tween/SliderColors.h"
#include "ui/tween/TweenHeight.h"
#include "ui/tween/TweenPosition.h"
#include "ui/tween/TweenRotation.h"
#include "ui/tween/TweenText.h"
#include "ui/tween/TweenVolume.h"

using namespace engine;
using namespace ui;

namespace {

struct TweenKindsTest : ::testing::Test {
    testing_support::TestEngine test{0.05};
};

}  // namespace

TEST_F(TweenKindsTest, PositionDrivesTheAnchoredPositionAndTheCurveCutsTheOvershoot) {
    SceneObject* parent = SceneObject::CreateWith<RectTransform>("parent");
    SceneObject* object = SceneObject::CreateWith<RectTransform>("moved");
    object->transform()->SetParent(parent->transform(), false);
    RectTransform::Of(object)->SetAnchoredPosition({10, 20});
    // Begin reads the start value from the object, so the position has to be set before this call.
    TweenPosition* tweener = TweenPosition::Begin(object, 0.5f, {110, 20, 0});
    EXPECT_EQ(tweener->from, Vector3(10, 20, 0));
    // This easing runs past its end on the way. The tweener's default curve cuts that off, so the
    // highest x seen is the end value 110 itself.
    tweener->easeType = EaseType::easeOutBack;
    float highest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        test.StepFrames(1);
        highest = std::max(highest, RectTransform::Of(object)->anchoredPosition().x);
    }
    EXPECT_FLOAT_EQ(highest, 110);
    EXPECT_EQ(RectTransform::Of(object)->anchoredPosition(), Vector2(110, 20));
}

TEST_F(TweenKindsTest, RotationClampsEachAngleSoItNeverPassesTheEnd) {
    SceneObject* object = SceneObject::Create("turned");
    TweenRotation* tweener = TweenRotation::Begin(object, 0.5f, Quaternion::Euler(0, 0, 90));
    tweener->easeType = EaseType::easeOutBack;
    tweener->animationCurve = AnimationCurve();  // no curve: the easing's overshoot reaches the tweener
    float highest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        test.StepFrames(1);
        highest = std::max(highest, object->transform()->localEulerAngles().z);
    }
    // With the curve gone, the clamp on each angle is all that keeps z from passing 90.
    EXPECT_NEAR(highest, 90, 1e-3);
}

TEST_F(TweenKindsTest, HeightRoundsHalvesToEven) {
    SceneObject* object = SceneObject::CreateWith<RectTransform>("bar");
    RectTransform::Of(object)->SetSizeDelta({40, 10});
    TweenHeight* tweener = TweenHeight::Begin(RectTransform::Of(object), 1, 11);
    // Switched off, the tweener is moved by Sample alone, which works on a disabled one too.
    tweener->SetEnabled(false);
    // Halfway from 10 to 11 is 10.5, a tie that goes to the even 10; the 10.75 below is no tie and
    // goes up to 11.
    tweener->Sample(0.5f, false);
    EXPECT_EQ(RectTransform::Of(object)->rect().height, 10);
    tweener->Sample(0.75f, false);
    EXPECT_EQ(RectTransform::Of(object)->rect().height, 11);
}

TEST_F(TweenKindsTest, VolumeSwitchesTheSourceOffAtZeroAndOnAgain) {
    SceneObject* object = SceneObject::Create("music");
    auto* source = object->AddComponent<AudioSource>();
    TweenVolume* tweener = TweenVolume::Begin(object, 0.2f, 0);
    // The first frame lasts 0 s, so six frames make 5 × 0.05 = 0.25 s, enough for the 0.2 s tween.
    test.StepFrames(6);
    EXPECT_EQ(source->volume(), 0);
    EXPECT_FALSE(source->enabled());
    // A duration of 0 applies the end value inside Begin: the source is on again and the tweener
    // is off without a frame being stepped.
    TweenVolume::Begin(object, 0, 0.5f);
    EXPECT_TRUE(source->enabled());
    EXPECT_FALSE(tweener->enabled());

    testing_support::LogCapture log;
    // The check for a source runs as the component is added: without one it logs the message and
    // switches itself off.
    auto* lone = SceneObject::Create("silent")->AddComponent<TweenVolume>();
    EXPECT_TRUE(log.Contains("TweenVolume needs an AudioSource to work with"));
    EXPECT_FALSE(lone->enabled());
}

TEST_F(TweenKindsTest, TextCountsWithItsDecimals) {
    auto* label = SceneObject::CreateWith<RectTransform>("score")->AddComponent<Text>();
    TweenText* tweener = TweenText::Begin(label, 1, 0, 0, 10);
    // This is the most decimals shown, not a fixed number: the end value below reads 10 and not
    // 10.0.
    tweener->digits = 1;
    tweener->SetEnabled(false);
    tweener->Sample(0.125f, false);
    EXPECT_EQ(label->text(), "1.2");  // 1.25 to the even neighbour
    tweener->Sample(1, true);
    EXPECT_EQ(label->text(), "10");
    // 2.5 is a tie as well and goes to the even 2.
    EXPECT_EQ(TweenText::Format(2.5f, 0), "2");
}

TEST(SliderColorsTest, BlendsBetweenNeighboursAndHoldsTheLast) {
    const std::vector<Color> colors{Color::Red(), Color::Green(), Color::Blue()};
    EXPECT_EQ(SliderColors::ColorAt(colors, 0), Color::Red());
    // Three colours make two spans of 0.5 each, so 0.25 is halfway through the first one. At 1
    // there is no next colour to blend with and the last is used; a value below 0 gives the first.
    EXPECT_EQ(SliderColors::ColorAt(colors, 0.25f), Color::Lerp(Color::Red(), Color::Green(), 0.5f));
    EXPECT_EQ(SliderColors::ColorAt(colors, 1), Color::Blue());
    EXPECT_EQ(SliderColors::ColorAt(colors, -0.5f), Color::Red());
}
