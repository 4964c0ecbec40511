/*
 * Drives two special kinds of focus item with real key events: a button that repeats its click
 * while OK is held, and a text field that guards its content. The press tests share a scene that
 * is already focused and past the start guard, so their times count from the key press itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/ui/focus/FocusScene.h"
#include "ui/focus/FocusInputItem.h"
#include "ui/focus/FocusItemPress.h"

using engine::InputEvent;
using engine::KeyCode;
using focus_test::FocusScene;

namespace {

// A hold-to-repeat button with a plain one beside it, focused, past the OK guard of the start.
struct PressScene : FocusScene {
    // Declared before the buttons because plus receives its address. The other button gets no
    // counter, so this number belongs to plus alone.
    int clicks = 0;
    ui::focus::FocusRoot* screen = AddRoot("Screen");
    ui::focus::FocusItemPress* plus = AddButton<ui::focus::FocusItemPress>(screen, "plus", {0, 0}, &clicks);
    ui::focus::FocusItem* other = AddButton(screen, "other", {300, 0});

    PressScene() {
        Settle();
        test.StepSeconds(0.2);
    }
    // The key stays down when this returns; only Release lets it go, so calls can be followed by
    // more stepping within the same press.
    void Hold(double seconds) {
        input.Inject(InputEvent::KeyDown(KeyCode::Return));
        test.StepSeconds(seconds);
    }
    void Release() {
        input.Inject(InputEvent::KeyUp(KeyCode::Return));
        test.StepFrames(1);
    }
};

TEST(FocusItemPress, AShortPressClicksOnce) {
    PressScene scene;
    ASSERT_EQ(scene.Focused(), "plus");
    scene.Hold(0.2);
    // Nothing may happen before the release, since 0.2 s is shorter than the wait of 0.3 s and the
    // press could still become a hold.
    EXPECT_EQ(scene.clicks, 0);
    scene.Release();
    EXPECT_EQ(scene.clicks, 1);
}

TEST(FocusItemPress, HoldingRepeatsFifteenTimesASecondAfterTheFirstWait) {
    PressScene scene;
    scene.Hold(0.28);
    EXPECT_EQ(scene.clicks, 0);
    scene.test.StepSeconds(0.05);
    EXPECT_EQ(scene.clicks, 1) << "the first at 0.3 s";
    scene.test.StepSeconds(1);
    // After about 1.33 s the repeats have run for 1.03 s: the first click plus 1.03 × 15, or 15,
    // makes 16. The tolerance covers the rounding to frames.
    EXPECT_NEAR(scene.clicks, 16, 1) << "then 15 a second";
    const int held = scene.clicks;
    scene.Release();
    scene.test.StepSeconds(0.5);
    EXPECT_EQ(scene.clicks, held) << "none at the release, none after";
}

TEST(FocusItemPress, LosingTheFocusWhileHeldStopsTheClicks) {
    PressScene scene;
    scene.Hold(0.5);
    const int held = scene.clicks;
    ASSERT_GE(held, 1);
    // OK is still held and is not released again, so only the loss of the focus can end the
    // repeats.
    scene.input.Inject(InputEvent::KeyDown(KeyCode::RightArrow));
    scene.test.StepFrames(1);
    ASSERT_EQ(scene.Focused(), "other");
    scene.test.StepSeconds(0.5);
    EXPECT_EQ(scene.clicks, held);
}

TEST(FocusInputItem, TextPutInWhileNotEditingIsPutBack) {
    FocusScene scene;
    ui::focus::FocusRoot* screen = scene.AddRoot("Screen");
    engine::RectTransform* box =
        ui_test::AddRect(screen->transform(), "name", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 100});
    box->sceneObject()->AddComponent<engine::Image>();
    engine::RectTransform* text = ui_test::AddRect(box, "text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* label = text->sceneObject()->AddComponent<engine::Text>();
    auto* field = box->sceneObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(label);
    // The text is in place before the focus item is added, and it is the value the item must
    // restore later.
    field->SetText("Ada");
    auto* item = box->sceneObject()->AddComponent<ui::focus::FocusInputItem>();
    scene.Settle();
    // Having the focus is not the same as editing: OK has not been pressed, so the change below
    // counts as coming from outside.
    ASSERT_EQ(scene.manager->CurrentFocusItem.Get(), item);

    field->SetText("Ada2");  // say, a remote's key typed into it
    scene.test.StepFrames(1);
    EXPECT_EQ(field->text(), "Ada");
}

}  // namespace
