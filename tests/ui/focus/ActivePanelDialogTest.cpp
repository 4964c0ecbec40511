/*
 * Puts a dialog on a UI stack through its static Show and then lays a plain screen over it twice,
 * reading the dialog's hooks back from the messages they log. The template screens are registered
 * and assigned to the stack component before the dialog is shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/ui/stack/StackScreens.h"
#include "ui/focus/ActivePanelDialog.h"
#include "ui/widgets/UIStackTest.h"

namespace {

const engine::SceneObject* PlainTemplate(const std::string& path, bool dialog) {
    // The factory may run after this function has returned, so it captures the flag by value.
    engine::Resources::RegisterTemplate(path, [dialog] {
        engine::SceneObject* screen = engine::SceneObject::CreateWith<engine::RectTransform>(dialog ? "Dialog" : "Black");
        if (dialog) {
            engine::SceneObject* label = engine::SceneObject::CreateWith<engine::RectTransform>("label");
            label->transform()->SetParent(screen->transform(), false);
            label->AddComponent<engine::Text>();
            screen->AddComponent<ActivePanelDialog>();
        }
        return screen;
    });
    return engine::Resources::LoadTemplate(path);
}

TEST(ActivePanelDialog, TheStackPanelOverlaysItWithItsValuesAndItLogsItsHooks) {
    testing_support::LogCapture log;
    testing_support::TestEngine test;
    // No stack has been made yet, so this call has to end in a logged error and not in a crash on
    // the null object.
    ActivePanelDialog::Show(1, "nobody", nullptr);
    EXPECT_TRUE(log.Contains("no UIStackTest in the scene", engine::LogLevel::Error));

    auto* tester = stack_test::MakeStack<ui::UIStackTest>(5);
    tester->Black = PlainTemplate("FocusTest/Black", false);
    tester->Dialog = PlainTemplate("FocusTest/Dialog", true);
    ActivePanelDialog::Show(123, "args", tester->sceneObject());
    test.StepFrames(1);
    auto* dialog = engine::FindObjectOfType<ActivePanelDialog>();
    ASSERT_NE(dialog, nullptr);
    // With position 0, rfind can match only at the very start, so this tests the prefix and leaves
    // the rest of the label open.
    EXPECT_EQ(dialog->GetComponentInChildren<engine::Text>()->text().rfind("id:", 0), 0u);
    EXPECT_TRUE(log.Contains("对话款出现了,得分是123"));
    // Number and text are joined without a separator, 123 and "args" giving "123args", followed
    // directly by the string form of the object passed to Show.
    EXPECT_TRUE(log.Contains(" 活动对话框显示了 参数是 123args" + tester->sceneObject()->ToString(),
                             engine::LogLevel::Warning));

    tester->Overlay({tester->Black}, {});
    EXPECT_TRUE(log.Contains("活动界面被叠加了", engine::LogLevel::Warning));
    tester->Cover({tester->Black}, false, {});
    EXPECT_TRUE(log.Contains("活动界面被覆盖了", engine::LogLevel::Warning));
}

}  // namespace
