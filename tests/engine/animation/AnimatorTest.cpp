/*
 * Drives an Animator through its owning scene object and the test engine's stepped clock, then
 * reads layer 0 back as state and clip info. One test follows normalised time through a half-speed
 * state and a stopped time scale, the other plays a state that was never added.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;

TEST(AnimatorTest, NormalisedTimeCountsPassesOnGameTime) {
    testing_support::TestEngine test{0.05};
    auto* animator = SceneObject::Create("animated")->AddComponent<Animator>();
    animator->AddState("Idle", nullptr);
    animator->AddState("Spin", std::make_shared<AnimationClip>(AnimationClip{"spin", 2, true}), 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());

    animator->Play("Spin", 0.5f);
    // The pass count starts from Play's offset: 0.5 + 2 s * 0.5 / 2 s = 1.0, so a looping state
    // reads 1.0 here and does not wrap to 0.
    test.StepFrames(41);  // 2 s at half speed over a 2 s clip: half a pass
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Spin"));
    EXPECT_NEAR(info.normalizedTime, 1.0f, 1e-4);
    EXPECT_TRUE(info.loop);
    ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "spin");

    Time::SetTimeScale(0);
    test.StepFrames(10);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-4);
    Time::SetTimeScale(1);
    // Layer 1 was never filled; asking for it gives an info with an empty name.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).name, "");
}

TEST(AnimatorTest, PlayingAnUnknownStateChangesNothing) {
    testing_support::TestEngine test;
    testing_support::LogCapture log;
    auto* animator = SceneObject::Create("animated")->AddComponent<Animator>();
    animator->AddState("Idle", nullptr);
    animator->Play("Jump");
    EXPECT_TRUE(log.Contains("no state \"Jump\"", LogLevel::Error));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}
