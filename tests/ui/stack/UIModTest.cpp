/*
 * Checks how a layer opens, refuses, reuses and localizes screens, and how it registers itself as
 * its type's instance. Each screen is a template with a Recorder that writes its hooks to the
 * fixture's log, so tests compare the exact order of calls. The language and the registered
 * instance are shared beyond a single layer, so the fixture resets the language when it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "framework/localization/Localization.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/ui/stack/StackScreens.h"
#include "ui/stack/ModTip.h"
#include "ui/stack/UIMod.h"

using framework::localization::LanguageEnum;
using framework::localization::Localization;
using stack_test::HookLog;

namespace {

using stack_test::TestLayer;

struct UIModTest : ::testing::Test {
    UIModTest() {
        for (const char* name : {"One", "Two", "Three"}) stack_test::RegisterRecording(std::string("UI/") + name, name, &log);
    }
    ~UIModTest() override { Localization::Init(LanguageEnum::unkonwn); }

    // Declared first and so destroyed last: the recorders keep a pointer to it and may still write
    // while the engine shuts down.
    HookLog log;
    testing_support::TestEngine test;
    TestLayer* layer = stack_test::MakeStack<TestLayer>(100);
};

}  // namespace

TEST_F(UIModTest, PathsOpenOneGroupSortedTwentyApart) {
    const auto group = layer->Overlay({"UI/One", "UI/Two", "UI/Three"}, {});
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Items.size(), 3u);
    // The stack's canvas has order 100, so the three screens get 100, 120 and 140.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(group->Items[i].InstanceCanvas->sortingOrder(), 100 + 20 * i);
    // All screens of the group are spawned before the first is shown.
    EXPECT_EQ(log, (HookLog{"One:Spawned", "Two:Spawned", "Three:Spawned", "One:Show(0)", "Two:Show(0)", "Three:Show(0)"}));
}

// A path that loads no template is logged with the path; nothing is opened, paused or closed.
TEST_F(UIModTest, AMissingTemplateLeavesTheStackAsItWas) {
    layer->Overlay({"UI/One"}, {});
    // Drops the hooks of opening One, so that anything logged later comes from the failed calls.
    log.clear();
    testing_support::LogCapture errors;
    EXPECT_EQ(layer->Overlay({"UI/Two", "UI/Missing"}, {}), nullptr);
    EXPECT_EQ(layer->Cover({"UI/Missing"}, false, {}), nullptr);
    EXPECT_EQ(layer->Spawn("UI/Missing"), nullptr);
    EXPECT_TRUE(errors.Contains("UI/Missing", engine::LogLevel::Error));
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(layer->Pages.size(), 1u);
    EXPECT_EQ(layer->Pages.back().Groups.size(), 1u);
    // Two has a template and comes before the missing path, yet no list exists for it: the call
    // gave up before spawning anything.
    EXPECT_EQ(layer->ListOf(ui::UIModBase::GetTemplate("UI/Two")), nullptr);
}

TEST_F(UIModTest, SpawnedScreensStayOutsideThePagesAndAreReused) {
    engine::SceneObject* first = layer->Spawn("UI/One");
    engine::SceneObject* second = layer->Spawn("UI/One");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(layer->IsEmpty());
    // Only first is given back, so the next Spawn returns it while second stays in use. Reuse runs
    // the Spawned hook again.
    layer->Despawn(first, false);
    EXPECT_EQ(layer->Spawn("UI/One"), first);
    EXPECT_EQ(log, (HookLog{"One:Spawned", "One:Spawned", "One:Despawn", "One:Spawned"}));
}

TEST_F(UIModTest, ScreensLoadFromTheLanguagesFolderFirst) {
    stack_test::RegisterRecording("zh/UI/One", "OneInChinese", &log);
    Localization::Init(LanguageEnum::zh);
    // Two has no version under zh, so it falls back to the plain path and the group still opens.
    EXPECT_EQ(layer->Overlay({"UI/One", "UI/Two"}, {})->Items[0].Instance->name(), "OneInChinese");
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(layer->Overlay({"UI/One"}, {})->Items[0].Instance->name(), "One");
}

// A layer registers itself when it wakes; only the registered layer clears the registration when
// it goes.
TEST_F(UIModTest, OnlyTheRegisteredLayerClearsItsInstance) {
    EXPECT_EQ(TestLayer::Ins(), layer);
    TestLayer* newer = stack_test::MakeStack<TestLayer>(0);
    EXPECT_EQ(TestLayer::Ins(), newer);
    engine::Destroy(layer->sceneObject());
    // Destroy takes effect during the frame, so the registration is read only after a step.
    test.StepFrames(1);
    EXPECT_EQ(TestLayer::Ins(), newer);
    engine::Destroy(newer->sceneObject());
    test.StepFrames(1);
    EXPECT_EQ(TestLayer::Ins(), nullptr);
    ui::ModTip* tips = stack_test::MakeStack<ui::ModTip>(0);
    // The instance is kept per layer type, so ModTip has its own, apart from TestLayer's.
    EXPECT_EQ(ui::ModTip::Ins(), tips);
}
