/*
 * Drives buttons, toggles, sliders and scrollbars with injected mouse input and checks their
 * values, their listeners and the look of their parts. Each test builds its widget on the
 * fixture's canvas, wires up child rects where needed, then alternates input with stepped frames,
 * since input is only acted on during a frame. Positions are canvas units from the canvas centre,
 * turned into pixels by ScreenOf.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_test::AddRect;

namespace {

struct WidgetTest : ::testing::Test {
    ui_test::UiScene scene;

    template <class T>
    T* Widget(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        // Without a parent the widget hangs from the canvas root, where `center` is the same point
        // that ScreenOf takes.
        RectTransform* rect = AddRect(parent ? parent : scene.root(), name, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {0.5f, 0.5f}, center, size);
        // The button test reads targetGraphic() without ever setting one, so this Image has to be
        // on the object for the widget to tint.
        rect->sceneObject()->AddComponent<Image>();
        return rect->sceneObject()->AddComponent<T>();
    }
};

}  // namespace

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractableAndTintsByState) {
    auto* button = Widget<Button>("button", {0, 0}, {300, 120});
    int clicks = 0;
    button->AddClickListener([&] { ++clicks; });
    scene.test.StepFrames(1);
    const Vector2 at = scene.ScreenOf({0, 0});
    scene.MoveTo(at);
    scene.Press(at);
    scene.test.StepFrames(10);  // the tint has faded to the pressed colour
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().pressedColor);
    scene.Release(at);
    // The click is counted once press and release have both been handled, each in its own frame.
    scene.test.StepFrames(1);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    scene.Click(at);
    EXPECT_EQ(clicks, 1);
    // The tint fades over several frames, so comparing it with the disabled colour straight after
    // the click would be too early.
    scene.test.StepFrames(10);
    EXPECT_EQ(button->targetGraphic()->tint(), button->colors().disabledColor);

    button->SetInteractable(true);
    // The button itself is interactable again; the group on the same object is now the only thing
    // holding the click back.
    button->sceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    scene.Click(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    auto* group = scene.root()->sceneObject()->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        toggles[i] =
            Widget<Toggle>("t" + std::to_string(i), {static_cast<float>(i) * 200 - 200, 0}, {150, 150});
        RectTransform* check =
            AddRect(RectTransform::Of(toggles[i]), "check", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        toggles[i]->SetGraphic(check->sceneObject()->AddComponent<Image>());
        toggles[i]->SetGroup(group);
        // `i` is captured by value because the loop variable is gone by the time the listener
        // runs.
        toggles[i]->AddValueChangedListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    toggles[0]->SetIsOn(true);
    scene.test.StepFrames(1);
    scene.Click(scene.ScreenOf({200, 0}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(toggles[0]->graphic()->tint().a, 0);
    EXPECT_EQ(toggles[2]->graphic()->tint().a, 1);
    scene.Click(scene.ScreenOf({200, 0}));  // switching the one that is on off is not allowed
    EXPECT_TRUE(toggles[2]->isOn());
    // The old toggle reports off before the new one reports on, and the refused click on toggle 2
    // reports nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
    group->SetAllowSwitchOff(true);
    scene.Click(scene.ScreenOf({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, SliderFollowsThePointerAndPlacesFillAndHandle) {
    auto* slider = Widget<Slider>("slider", {0, 0}, {800, 60});
    RectTransform* area =
        AddRect(RectTransform::Of(slider), "area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* fill = AddRect(area, "fill", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* handle = AddRect(area, "handle", {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->AddValueChangedListener([&](float v) { values.push_back(v); });
    scene.test.StepFrames(1);
    // The left end is at -400, so the share is (-150 + 400) / 800 = 0.3125.
    const Vector2 near = scene.ScreenOf({-150, 0});  // 0.3125 of the way: 3.125, a whole 3
    scene.MoveTo(near);
    scene.Press(near);
    scene.test.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    scene.MoveTo(scene.ScreenOf({400, 0}));
    scene.test.StepFrames(1);
    scene.Release(scene.ScreenOf({400, 0}));
    scene.test.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(fill->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(handle->anchorMin().x, 1);
    // Only changes are reported: the release at the right end, where the value is already 10, adds
    // no entry.
    EXPECT_EQ(values, (std::vector<float>{3, 10}));
    slider->SetValue(50);  // clamped
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(WidgetTest, ScrollbarHandleCoversItsSizeAndDragsWithThePointer) {
    auto* bar = Widget<Scrollbar>("bar", {0, 0}, {40, 1000});
    RectTransform* handle =
        AddRect(RectTransform::Of(bar), "handle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle->sceneObject()->AddComponent<Image>();
    // Value 0 puts the handle at the bottom of the track and 1 at the top.
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    bar->SetHandleRect(handle);
    bar->SetSize(0.25f);
    bar->SetValue(0);
    // The anchors are right before any frame has run, so the setters place the handle themselves.
    EXPECT_EQ(handle->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(handle->anchorMax(), Vector2(1, 0.25f));
    scene.test.StepFrames(1);
    // Grab the handle at its middle and drag it up by half the free track.
    const Vector2 grab = scene.ScreenOf({0, -375});
    scene.MoveTo(grab);
    scene.Press(grab);
    scene.test.StepFrames(1);
    for (int i = 1; i <= 5; ++i) {
        // Five steps of 75 make 375 units, and 375 / 750 = 0.5. Unlike in the scroll view, the
        // step that starts the drag counts too: without it the value would be 0.4.
        scene.MoveTo(scene.ScreenOf({0, -375.0f + 75.0f * static_cast<float>(i)}));
        scene.test.StepFrames(1);
    }
    scene.Release(scene.ScreenOf({0, 0}));
    scene.test.StepFrames(1);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-3f);
}
