/*
 * Turns key presses and clicks into injected input events and steps the engine so that the dialogs
 * react as they would to a player. The click helpers narrow down step by step, from a root and
 * path to an object and then to a point on the screen, and a failed step ends the click with a
 * test failure.
 */
#include "tests/screens/dialogs/DialogFixture.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/menu/ModMenu.h"
#include "tests/screens/dialogs/MenuStart.h"

namespace dialogs_test {

DialogFixture::DialogFixture() {
    test.engine().AddSystem(input);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is recorded and the test carries on.
    EXPECT_TRUE(menu_start::StartToMainMenu(test));
}

DialogFixture::~DialogFixture() { test.engine().RemoveSystem(input); }

void DialogFixture::PressBack() {
    input.Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    test.StepFrames(1);
    input.Inject(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    test.StepFrames(1);
}

void DialogFixture::ClickIn(engine::SceneObject* root, const std::string& path) {
    // `Click` passes null when no dialog of its type is found, and that is reported here.
    ASSERT_TRUE(root);
    engine::Transform* found = root->transform()->Find(path);
    ASSERT_TRUE(found) << path;
    ClickObject(found->sceneObject());
}

void DialogFixture::ClickObject(engine::SceneObject* object) {
    ASSERT_TRUE(object);
    ASSERT_TRUE(object->GetComponent<engine::Button>()) << object->name();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const auto corners = engine::RectTransform::Of(object)->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the button's centre.
    const engine::Vector3 at = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    input.Inject(engine::InputEvent::MouseDown(at.x, at.y));
    test.StepFrames(1);
    input.Inject(engine::InputEvent::MouseUp(at.x, at.y));
    test.StepFrames(1);
}

bool DialogFixture::Showing(const std::string& name) {
    const ModMenu* menu = ModMenu::Ins();
    if (!menu || menu->Pages.empty()) return false;
    // Looks at the top page only and compares the start of the name, so an instance whose name has
    // something appended still matches.
    for (const auto& group : menu->Pages.back().Groups)
        for (const auto& item : group->Items)
            if (item.Instance && item.Instance->name().starts_with(name)) return true;
    return false;
}

}  // namespace dialogs_test
