/*
 * Checks how routines and delayed calls started on a behaviour advance while the test steps frames
 * by hand. The tests start work on a host, step a known number of frames and compare counters or a
 * trace. A frame is 0.1 seconds and the first adds no time, so at time scale 1 game time after n
 * frames is (n - 1) * 0.1.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Routine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

struct Host : Behaviour {};

struct RoutineTest : ::testing::Test {
    testing_support::TestEngine test{0.1, 0.1f};
    Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

// Counts before it waits, so the counter is one more than the number of finished waits. The loop
// has no end of its own, and the counter must live as long as the routine can be resumed.
Routine CountEvery(float seconds, TimeKind kind, int* counter) {
    while (true) {
        ++*counter;
        if (kind == TimeKind::Scaled)
            co_await WaitSeconds{seconds};
        else
            co_await WaitRealSeconds{seconds};
    }
}

}  // namespace

TEST_F(RoutineTest, StartsEagerlyAndResumesAfterItsWait) {
    int count = 0;
    host->StartRoutine(CountEvery(0.25f, TimeKind::Scaled, &count));
    EXPECT_EQ(count, 1);  // ran up to its first wait at once
    test.StepFrames(2);   // t = 0 (first frame has no delta), 0.1
    EXPECT_EQ(count, 1);
    test.StepFrames(2);  // t = 0.2, 0.3
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    int scaled = 0, real = 0;
    host->StartRoutine(CountEvery(0.1f, TimeKind::Scaled, &scaled));
    host->StartRoutine(CountEvery(0.1f, TimeKind::Real, &real));
    test.StepFrames(1);
    Time::SetTimeScale(0);
    test.StepFrames(10);
    EXPECT_EQ(scaled, 1);
    // The counter began at 1, so this needs nine resumes in the eleven frames stepped so far.
    EXPECT_GE(real, 10);
    Time::SetTimeScale(1);
    test.StepFrames(3);
    EXPECT_GE(scaled, 3);
}

TEST_F(RoutineTest, WaitsOfEveryKindAndNestedRoutines) {
    std::vector<std::string> trace;
    bool flag = false;
    // A coroutine reaches its captures through the lambda object, so child and parent are named
    // locals that outlive their routines.
    auto child = [&]() -> Routine {
        trace.push_back("child " + std::to_string(Time::frameCount()));
        co_await WaitFrames{2};
        trace.push_back("child done " + std::to_string(Time::frameCount()));
    };
    auto parent = [&]() -> Routine {
        co_await NextFrame{};
        trace.push_back("next " + std::to_string(Time::frameCount()));
        co_await child();
        trace.push_back("after child " + std::to_string(Time::frameCount()));
        co_await WaitUntil{[&] { return flag; }};
        trace.push_back("until " + std::to_string(Time::frameCount()));
        co_await WaitFixedStep{};
        trace.push_back(std::string("fixed ") + (Time::deltaTime() == Time::fixedDeltaTime() ? "in step" : "?"));
    };
    host->StartRoutine(parent());  // frame 0: before any frame ran
    test.StepFrames(1);
    test.StepFrames(2);
    flag = true;
    test.StepFrames(3);
    // The child starts in the frame where its parent awaits it (1), waits two frames (3), and the
    // parent goes on in that same frame. The flag is set after frame 3, so WaitUntil sees it in
    // frame 4.
    EXPECT_EQ(trace, (std::vector<std::string>{"next 1", "child 1", "child done 3", "after child 3", "until 4",
                                               "fixed in step"}));
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyedAndByHandle) {
    int a = 0, b = 0, c = 0;
    host->StartRoutine(CountEvery(0.1f, TimeKind::Scaled, &a));
    Host* other = SceneObject::Create("other")->AddComponent<Host>();
    other->StartRoutine(CountEvery(0.1f, TimeKind::Scaled, &b));
    Host* third = SceneObject::Create("third")->AddComponent<Host>();
    RoutineHandle handle = third->StartRoutine(CountEvery(0.1f, TimeKind::Scaled, &c));
    host->sceneObject()->SetActive(false);
    host->sceneObject()->SetActive(true);  // reactivating does not revive the stopped routine
    Destroy(other->sceneObject());
    third->StopRoutine(handle);
    // Five frames span several 0.1 waits, so a routine still alive would have counted past its
    // eager first 1.
    test.StepFrames(5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(test.engine().scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveObjectCannotStartOne) {
    testing_support::LogCapture capture;
    host->sceneObject()->SetActive(false);
    int count = 0;
    EXPECT_FALSE(host->StartRoutine(CountEvery(1, TimeKind::Scaled, &count)));
    // Zero shows that calling the coroutine runs none of its body: StartRoutine does that, and
    // here it refuses first.
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(capture.Contains("routine was not started", LogLevel::Error));
}

TEST_F(RoutineTest, ExceptionInsideARoutineIsLoggedAndEndsIt) {
    testing_support::LogCapture capture;
    auto failing = []() -> Routine {
        // Waiting first makes the throw happen inside StepFrames, not inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    };
    host->StartRoutine(failing());
    test.StepFrames(2);
    EXPECT_TRUE(capture.Contains("bad step", LogLevel::Exception));
    EXPECT_EQ(test.engine().scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsOnEitherClock) {
    int once = 0, repeated = 0, real = 0;
    host->Invoke([&] { ++once; }, 0.25f);
    host->InvokeRepeating([&] { ++repeated; }, 0.1f, 0.2f);
    host->Invoke([&] { ++real; }, 0.25f, TimeKind::Real);
    Time::SetTimeScale(0);
    test.StepFrames(4);
    EXPECT_EQ(once + repeated, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    test.StepFrames(6);  // game time 0.6
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);  // 0.1, 0.3, 0.5
    // The next repeat would be due at 0.7, within the five frames that follow.
    host->CancelAllInvokes();
    test.StepFrames(5);
    EXPECT_EQ(repeated, 3);
}

TEST_F(RoutineTest, DestroyAfterSecondsUsesGameTime) {
    SceneObject* doomed = SceneObject::Create("doomed");
    Ref<SceneObject> handle(doomed);
    Destroy(doomed, 0.35f);
    test.StepFrames(4);  // game time 0.3
    EXPECT_TRUE(handle);
    test.StepFrames(1);
    EXPECT_FALSE(handle);
}
