#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/ui/stack/StackScreens.h"
#include "ui/stack/UIBehaviour.h"
#include "ui/stack/UIMod.h"

using namespace engine;
using ui_test::AddRect;

namespace {

using Layer = stack_test::TestLayer;

// A screen that counts the clicks of its button, bound once when the instance wakes.
class ClickCounter final : public ui::UIBehaviour {
public:
    ClickCounter() = default;
    ClickCounter(const ClickCounter& other) : ui::UIBehaviour(other) {}
    void Awake() override { GetComponentInChildren<Button>(true)->AddClickListener([this] { ++clicks; }); }
    int clicks = 0;
};

// "UI/ReuseTest": a full-screen screen with a button in the upper half and a scroll view in the
// lower half.
SceneObject* BuildScreen() {
    SceneObject* screen = SceneObject::CreateWith<RectTransform>("Screen");
    auto* rect = RectTransform::Of(screen);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    RectTransform* button = AddRect(rect, "button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}, {400, 200});
    button->sceneObject()->AddComponent<Image>();
    button->sceneObject()->AddComponent<Button>();
    RectTransform* view = AddRect(rect, "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {400, 600});
    view->sceneObject()->AddComponent<Graphic>();
    view->sceneObject()->AddComponent<RectMask2D>();
    RectTransform* content = AddRect(view, "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000});
    auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetDirections(false, true);
    screen->AddComponent<ClickCounter>();
    return screen;
}

struct ReusedScreenTest : ::testing::Test {
    ReusedScreenTest() {
        Resources::RegisterTemplate("UI/ReuseTest", BuildScreen);
        layer = scene.root()->sceneObject()->AddComponent<Layer>();
    }

    void ClickButton() { scene.Click(scene.ScreenOf({0, 400})); }
    void DragScrollUp() {
        const Vector2 start = scene.ScreenOf({0, -400});
        scene.MoveTo(start);
        scene.Press(start);
        scene.test.StepFrames(1);
        for (int i = 1; i <= 5; ++i) {
            scene.MoveTo(start + Vector2{0, 30.0f * static_cast<float>(i)});
            scene.test.StepFrames(1);
        }
        scene.Release(start + Vector2{0, 150});
        scene.test.StepFrames(1);
    }

    ui_test::UiScene scene;
    Layer* layer = nullptr;
};

}  // namespace

// The stack's copies of a screen point at their own parts: the button tints and reports on the
// instance, the scroll view scrolls the instance's content; the template is never touched, and a
// parked and reused instance still acts on itself.
TEST_F(ReusedScreenTest, AReusedScreensWidgetsActOnThatScreen) {
    const SceneObject* templ = ui::UIModBase::GetTemplate("UI/ReuseTest");
    auto* templateContent = templ->GetComponentInChildren<ScrollRect>(true)->content();
    const Vector2 templateContentAt = templateContent->anchoredPosition();
    const Color templateTint = templ->GetComponentInChildren<Image>(true)->tint();

    SceneObject* first = layer->Overlay({"UI/ReuseTest"}, {})->Items[0].Instance.Get();
    scene.test.StepFrames(1);
    auto* button = first->GetComponentInChildren<Button>();
    EXPECT_EQ(button->targetGraphic(), first->GetComponentInChildren<Image>());
    auto* scroll = first->GetComponentInChildren<ScrollRect>();
    EXPECT_EQ(scroll->content()->sceneObject()->transform()->parent()->parent(), first->transform());
    ClickButton();
    EXPECT_EQ(first->GetComponent<ClickCounter>()->clicks, 1);
    DragScrollUp();
    EXPECT_GT(scroll->content()->anchoredPosition().y, 50);
    EXPECT_EQ(templateContent->anchoredPosition(), templateContentAt);
    EXPECT_EQ(templ->GetComponentInChildren<Image>(true)->tint(), templateTint);

    layer->Back(false);
    SceneObject* reused = layer->Overlay({"UI/ReuseTest"}, {})->Items[0].Instance.Get();
    ASSERT_EQ(reused, first);
    scene.test.StepFrames(1);
    ClickButton();
    EXPECT_EQ(first->GetComponent<ClickCounter>()->clicks, 2);

    // A second copy open above the first takes the clicks for itself.
    SceneObject* second = layer->Overlay({"UI/ReuseTest"}, {})->Items[0].Instance.Get();
    ASSERT_NE(second, first);
    scene.test.StepFrames(1);
    ClickButton();
    EXPECT_EQ(second->GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(first->GetComponent<ClickCounter>()->clicks, 2);
    EXPECT_EQ(second->GetComponentInChildren<Button>()->targetGraphic(), second->GetComponentInChildren<Image>());
}
