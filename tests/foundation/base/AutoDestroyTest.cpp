/*
 * Checks when the component destroys its object, on game time and on real time, using a Ref that
 * turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "foundation/base/AutoDestroy.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::AutoDestroy;

namespace {

struct AutoDestroyTest : ::testing::Test {
    testing_support::TestEngine test{0.1};
    // The time scale is set through a static call, so it is put back here, even if a test stops
    // halfway.
    ~AutoDestroyTest() override { Time::SetTimeScale(1); }
};

}  // namespace

TEST_F(AutoDestroyTest, DefaultRemovesTheObjectFiveSecondsAfterItStarts) {
    Ref<SceneObject> object(SceneObject::Create("effect"));
    object->AddComponent<AutoDestroy>();
    test.StepSeconds(4.8);
    EXPECT_TRUE(object);
    test.StepSeconds(0.4);
    EXPECT_FALSE(object);
}

TEST_F(AutoDestroyTest, PauseHoldsGameTimeButNotRealTime) {
    Ref<SceneObject> onGameTime(SceneObject::Create("game"));
    // Set after the component was added to an active object, the delay still counts.
    onGameTime->AddComponent<AutoDestroy>()->delay = 1;
    SceneObject* realObject = SceneObject::Create("real");
    realObject->SetActive(false);
    auto* real = realObject->AddComponent<AutoDestroy>();
    real->delay = 1;
    real->ignoreTimeScale = true;
    realObject->SetActive(true);
    Ref<SceneObject> onRealTime(realObject);

    Time::SetTimeScale(0);
    test.StepSeconds(3);
    EXPECT_TRUE(onGameTime);
    EXPECT_FALSE(onRealTime);
    Time::SetTimeScale(1);
    // The paused seconds did not count, so the full delay of 1 still had to pass.
    test.StepSeconds(1.2);
    EXPECT_FALSE(onGameTime);
}
