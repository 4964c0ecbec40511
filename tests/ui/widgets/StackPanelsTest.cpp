#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/resources/Resources.h"
#include "tests/ui/support/Screenshot.h"
#include "tests/ui/widgets/TipsScene.h"
#include "ui/widgets/UIPoolTest.h"
#include "ui/widgets/UIStackTest.h"

using namespace engine;
using namespace ui;

namespace {

// The stack and pool panels on the panel layer, clicked through the real input.
struct StackPanelsTest : ::testing::Test {
    ui_test::TipsScene tips;
    std::unique_ptr<ImGuiLayer> layer = std::make_unique<ImGuiLayer>(tips.render);
    UIStackTest* stack = nullptr;
    UIPoolTest* pool = nullptr;

    StackPanelsTest() {
        for (const char* name : {"Test/TopPanel", "Test/MainBoard", "Test/Dialog", "Test/OtherBoard"})
            Resources::RegisterTemplate(name, [name] { return SceneObject::CreateWith<RectTransform>(name); });
        RectTransform* rect =
            ui_test::AddRect(tips.scene.root(), "StackTest", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        rect->sceneObject()->AddComponent<Canvas>();
        stack = rect->sceneObject()->AddComponent<UIStackTest>();
        stack->TopPanel = Resources::LoadTemplate("Test/TopPanel");
        stack->MainBoard = Resources::LoadTemplate("Test/MainBoard");
        stack->Dialog = Resources::LoadTemplate("Test/Dialog");
        stack->OtherBoard = Resources::LoadTemplate("Test/OtherBoard");
        pool = SceneObject::Create("PoolTest")->AddComponent<UIPoolTest>();
        pool->pool = SceneObject::Create("Pool")->AddComponent<UIPool>();
        pool->template1 = Resources::LoadTemplate("Test/Dialog");
        tips.scene.test.StepFrames(2);
    }
    ~StackPanelsTest() override { layer.reset(); }

    // Clicks button `index` of a panel window whose top-left corner is at (20, top), in pixels
    // from the top left: title bar 22, padding 8, buttons 22 high and 4 apart.
    void ClickButton(float top, int index) {
        const float x = 20 + 8 + 10;
        const float y = top + 22 + 8 + 11 + 26.0f * static_cast<float>(index);
        const Vector2 at{x, 960 - y};
        tips.scene.MoveTo(at);
        tips.scene.test.StepFrames(2);
        tips.scene.Press(at);
        tips.scene.test.StepFrames(2);
        tips.scene.Release(at);
        tips.scene.test.StepFrames(2);
    }
};

}  // namespace

TEST_F(StackPanelsTest, TheStackPanelsButtonsDriveTheStack) {
    ClickButton(440, 0);  // 主界面: TopPanel and MainBoard as one page
    ASSERT_EQ(stack->Pages.size(), 1u);
    EXPECT_EQ(stack->Pages.back().Groups.back()->Items.size(), 2u);
    ClickButton(440, 1);  // 叠加对话框并传参: the dialog over it
    EXPECT_EQ(stack->Pages.back().Groups.size(), 2u);
    ClickButton(440, 2);  // 覆盖新界面: a new page
    EXPECT_EQ(stack->Pages.size(), 2u);
    ui_test::Screenshot(tips.render, "stack-panels.png");
    ClickButton(440, 4);  // 回到主界面
    EXPECT_EQ(stack->Pages.size(), 1u);
    EXPECT_EQ(stack->Pages.back().Groups.size(), 1u);
    ClickButton(440, 3);  // 回到上一层界面
    EXPECT_TRUE(stack->IsEmpty());
}

TEST_F(StackPanelsTest, ThePoolPanelSpawnsParksAndDestroys) {
    ClickButton(640, 0);  // ins
    SceneObject* first = pool->ins.Get();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->activeSelf());
    ClickButton(640, 1);  // despawn: parked, inactive
    EXPECT_FALSE(first->activeSelf());
    ClickButton(640, 0);  // the parked one again
    EXPECT_EQ(pool->ins.Get(), first);
    ClickButton(640, 2);  // destroy
    tips.scene.test.StepFrames(1);
    EXPECT_FALSE(pool->ins);
}
