/*
 * Runs single tweens on plain values, transforms and UI components, and checks their values,
 * callbacks and end states at chosen times. A fixture supplies an engine with frames of 0.1
 * seconds and the tween system that advances the tweens. Most tests first step one frame, which
 * carries no elapsed time, so the seconds stepped after it equal the tween's progress. Linear
 * easing then makes the expected numbers simple fractions of the way. Tweens run without their
 * creator holding the pointer; tests keep it just to query or control them later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct TweenTest : ::testing::Test {
    testing_support::TestEngine test{0.1};
    // Needs the engine above to exist first, so the declaration order matters. Without this object
    // tweens do not run at all, as TweenWithoutSystemTest shows.
    TweenSystem tweens{test.engine()};
    float value = 0;

    std::shared_ptr<Tween> ValueTween(float to, float seconds) {
        auto tween = Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, to, seconds);
        // Kept as a separate statement because the setters return a reference for chaining, while
        // callers need the shared pointer.
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(TweenTest, ValueTweenReachesItsEndOnTimeAndCompletesOnce) {
    int completed = 0;
    int killed = 0;
    ValueTween(10, 1)->OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    test.StepFrames(1);  // the first frame has no elapsed time
    test.StepSeconds(0.5);
    EXPECT_NEAR(value, 5, 1e-3f);
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 10);
    // Runs on past the end, so a callback fired a second time would show up in the counts. A
    // normal finish calls OnKill too.
    test.StepSeconds(0.5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, ScaledTweenStopsAtTimeScaleZeroWhileRealTimeGoesOn) {
    float real = 0;
    ValueTween(1, 1);
    Tween::To<float>([&] { return real; }, [&](float v) { real = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        .SetTimeKind(TimeKind::Real);
    test.StepFrames(1);
    Time::SetTimeScale(0);
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_NEAR(real, 0.5f, 1e-3f);
    Time::SetTimeScale(1);
    // The scaled tween resumes from 0 and gets halfway, while the real-time one adds its second
    // half and finishes.
    test.StepSeconds(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, KillByTargetWithoutCompletingLeavesTheValueWhereItWas) {
    Transform* box = SceneObject::Create("box")->transform();
    bool completed = false;
    bool killed = false;
    Tween::Move(*box, {10, 0, 0}, 1)->SetEase(Ease::Linear).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    test.StepFrames(1);
    test.StepSeconds(0.5);
    const Vector3 midway = box->position();
    EXPECT_NEAR(midway.x, 5, 1e-3f);
    // Returns the number of tweens ended. OnKill runs, OnComplete does not, and the value stays at
    // the midway point through another second of frames.
    EXPECT_EQ(Tween::KillTarget(box), 1);
    test.StepSeconds(1);
    ExpectNear(box->position(), midway);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, KillByTargetWithCompletingJumpsToTheEnd) {
    Transform* box = SceneObject::Create("box")->transform();
    Transform* other = SceneObject::Create("other")->transform();
    bool completed = false;
    Tween::Scale(*box, {3, 3, 3}, 1)->OnComplete([&] { completed = true; });
    Tween::LocalRotate(*box, {0, 0, 90}, 1);
    Tween::Move(*other, {1, 0, 0}, 1);
    // One empty frame and one of 0.1 seconds, so the tweens are under way but far from their ends
    // when killed.
    test.StepFrames(2);
    EXPECT_EQ(Tween::KillTarget(box, true), 2);
    ExpectNear(box->localScale(), {3, 3, 3});
    EXPECT_NEAR(box->localEulerAngles().z, 90, 1e-3f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.activeCount(), 1);  // the other target's move goes on
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenQuietly) {
    SceneObject* box = SceneObject::Create("box");
    bool called = false;
    // One flag serves both callbacks, since neither may run once the target is destroyed.
    Tween::Move(*box->transform(), {10, 0, 0}, 1)->OnComplete([&] { called = true; }).OnKill([&] {
        called = true;
    });
    test.StepFrames(2);
    Destroy(box);
    test.StepSeconds(2);  // the object is freed meanwhile: the tween must not write to it
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, DelayPauseAndPlay) {
    auto tween = ValueTween(1, 1);
    tween->SetDelay(0.5f);
    test.StepFrames(1);
    // The delay uses up this half second; the next one brings the tween halfway.
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 0);
    test.StepSeconds(0.5);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    tween->Pause();
    test.StepSeconds(1);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_FALSE(tween->isPlaying());
    tween->Play();
    // Time spent paused does not count: the remaining half is still to run after Play.
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_TRUE(tween->isComplete());
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    float yoyo = 0;
    int restarts = 0;
    // `restarts` counts OnComplete calls, not cycles, so it stays 0 until the third cycle ends.
    ValueTween(1, 1)->SetLoops(3).OnComplete([&] { ++restarts; });
    Tween::To<float>([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    test.StepFrames(1);
    test.StepSeconds(1.5);
    EXPECT_NEAR(value, 0.5f, 1e-3f);  // second cycle, from the start again
    EXPECT_NEAR(yoyo, 0.5f, 1e-3f);   // on its way back
    // Time is now 1.9: the yoyo's way back from 1 has 0.1 left. The next 0.2 take it past its end
    // at 2.0, while the restarting tween goes on to 3.0.
    test.StepSeconds(0.4);
    EXPECT_NEAR(yoyo, 0.1f, 1e-3f);
    test.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(yoyo, 0);
    EXPECT_EQ(restarts, 0);
    test.StepSeconds(1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(restarts, 1);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    auto tween = ValueTween(1, 0.5f);
    tween->SetLoops(-1, LoopType::Yoyo);
    test.StepFrames(1);
    // Twenty legs of 0.5 seconds take 10 seconds, so the tween is 0.2 into leg 21, a forward one:
    // 0.2 / 0.5 = 0.4.
    test.StepSeconds(10.2);
    EXPECT_TRUE(tween->isActive());
    EXPECT_NEAR(value, 0.4f, 1e-3f);
    tween->Kill();
    EXPECT_FALSE(tween->isActive());
}

TEST_F(TweenTest, KeyframeCurveEase) {
    auto tween = ValueTween(10, 1);
    tween->SetEase(AnimationCurve::Linear(0, 0, 1, 2));  // runs twice as far as the linear way
    test.StepFrames(1);
    // The curve gives 0.6 at time 0.3, and 0.6 of the way to 10 is 6.
    test.StepSeconds(0.3);
    EXPECT_NEAR(value, 6, 1e-3f);
}

TEST_F(TweenTest, ScaleFromSetsTheStartAtOnceAndReturns) {
    Transform* box = SceneObject::Create("box")->transform();
    box->SetLocalScale({2, 2, 2});
    Tween::ScaleFrom(*box, {0, 0, 0}, 1);
    // Checked before any frame has run: the call itself sets the start scale and keeps the old one
    // as the end.
    ExpectNear(box->localScale(), {0, 0, 0});
    test.StepSeconds(1.2);
    ExpectNear(box->localScale(), {2, 2, 2});
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
    Transform* box = SceneObject::Create("box")->transform();
    box->SetEulerAngles({0, 0, 350});
    Tween::Rotate(*box, {0, 0, 10}, 1)->SetEase(Ease::Linear);
    test.StepFrames(1);
    // The short way is 20 degrees and passes 0 at its middle. The long way of 340 degrees would be
    // at 180 here.
    test.StepSeconds(0.5);
    EXPECT_NEAR(Quaternion::Angle(box->rotation(), Quaternion::Euler(0, 0, 0)), 0, 0.01f);
}

TEST_F(TweenTest, PunchAndShakeSwingAroundTheStartAndEndThere) {
    Transform* box = SceneObject::Create("box")->transform();
    box->SetLocalPosition({1, 1, 0});
    Tween::PunchPosition(*box, {1, 0, 0}, 1, 5, 0.5f);
    Tween::ShakeScale(*box, 1, {0.5f, 0.5f, 0}, 20);
    float farthest = 0;
    float farthestScale = 0;
    // Twelve frames give 1.1 seconds of progress, enough for both tweens to come to rest. Inside
    // the loop the offsets must stay within the given strengths, and z, with strength 0, must not
    // move at all. The lower bounds after the loop rule out tweens that do nothing.
    for (int i = 0; i < 12; ++i) {
        test.StepFrames(1);
        farthest = std::max(farthest, std::abs(box->localPosition().x - 1));
        farthestScale = std::max(farthestScale, std::abs(box->localScale().x - 1));
        EXPECT_LE(std::abs(box->localPosition().x - 1), 1.0f);
        EXPECT_LE(std::abs(box->localScale().y - 1), 0.5f);
        EXPECT_FLOAT_EQ(box->localScale().z, 1);
    }
    EXPECT_GT(farthest, 0.3f);
    EXPECT_GT(farthestScale, 0.05f);
    ExpectNear(box->localPosition(), {1, 1, 0});
    ExpectNear(box->localScale(), {1, 1, 1});
}

TEST_F(TweenTest, TweenMadeInACallbackWaitsForTheNextStep) {
    float later = 0;
    std::shared_ptr<Tween> second;
    ValueTween(1, 0.1f)->OnComplete([&] {
        second = Tween::To<float>([&] { return later; }, [&](float v) { later = v; }, 1, 0.2f);
        second->SetEase(Ease::Linear);
    });
    // Frame one has no elapsed time and frame two ends the first tween, whose callback creates the
    // second. That one must not advance in the same frame. Frame three then gives it a full 0.1 of
    // its 0.2 seconds, so it has no empty first frame of its own.
    test.StepFrames(2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isComplete());
    EXPECT_FLOAT_EQ(later, 0);
    test.StepFrames(1);
    EXPECT_NEAR(later, 0.5f, 1e-3f);
}

// A plain TEST, because the fixture would create the TweenSystem whose absence is tested. Five
// frames would be ample for a tween of 0.1 seconds.
TEST(TweenWithoutSystemTest, LogsAnErrorAndNeverRuns) {
    testing_support::TestEngine test{0.1};
    testing_support::LogCapture capture;
    float value = 0;
    auto tween = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1, 0.1f);
    test.StepFrames(5);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(capture.Contains("no TweenSystem"));
}

TEST_F(TweenTest, UiFormsTweenAnchoredPositionColourGroupAlphaAndFill) {
    SceneObject* object = SceneObject::CreateWith<RectTransform>("panel");
    RectTransform* rect = RectTransform::Of(object);
    auto* image = object->AddComponent<Image>();
    auto* group = object->AddComponent<CanvasGroup>();
    Tween::AnchoredMove(*rect, {100, -50}, 1)->SetEase(Ease::Linear);
    Tween::Fade(*image, 0, 1)->SetEase(Ease::Linear);
    Tween::Fade(*group, 0.5f, 1)->SetEase(Ease::Linear);
    Tween::Fill(*image, 0.25f, 1)->SetEase(Ease::Linear);
    test.StepFrames(1);
    // Halfway for each: alpha 1 to 0 gives 0.5, group alpha 1 to 0.5 gives 0.75, and fill 1 to
    // 0.25 gives 0.625.
    test.StepSeconds(0.5);
    EXPECT_NEAR(rect->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-3f);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 0.625f, 1e-3f);
    // The fade still has half a second left, so both tweens change the image's colour and are due
    // to end together. The exact comparison expects the colour tween's value to remain.
    Tween::ColorOf(*image, Color::Red(), 0.5f)->SetEase(Ease::Linear);
    test.StepSeconds(1);
    EXPECT_EQ(image->color(), Color::Red());
    EXPECT_EQ(rect->anchoredPosition(), Vector2(100, -50));
}
