/*
 * Checks that the component applies its frame rate and keep-awake settings to the static Screen
 * state as soon as it wakes, without a frame being stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "foundation/base/CommonPlayerSetting.h"
#include "tests/support/TestEngine.h"

using engine::Screen;
using foundation::CommonPlayerSetting;

namespace {

struct CommonPlayerSettingTest : ::testing::Test {
    testing_support::TestEngine test;
    CommonPlayerSettingTest() {
        // Starts from values that differ from the component's defaults, so a change can only come
        // from the component.
        Screen::SetTargetFrameRate(-1);
        Screen::SetKeepAwake(false);
    }
    ~CommonPlayerSettingTest() override {
        Screen::SetTargetFrameRate(-1);
        Screen::SetKeepAwake(false);
    }
};

}  // namespace

TEST_F(CommonPlayerSettingTest, DefaultsAimAt60AndKeepTheScreenAwake) {
    engine::SceneObject::Create("settings")->AddComponent<CommonPlayerSetting>();
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_TRUE(Screen::keepAwake());
}

TEST_F(CommonPlayerSettingTest, SceneValuesApplyWhenItWakesAndSleepIsLeftAloneWhenNotAsked) {
    engine::SceneObject* object = engine::SceneObject::Create("settings");
    // While the object is inactive the component does not wake, which leaves time to set its
    // fields; on an active object the defaults would be applied at once.
    object->SetActive(false);
    auto* settings = object->AddComponent<CommonPlayerSetting>();
    settings->targetFrameRate = 30;
    settings->neverSleep = false;
    EXPECT_EQ(Screen::targetFrameRate(), -1);
    object->SetActive(true);
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    EXPECT_FALSE(Screen::keepAwake());
}
