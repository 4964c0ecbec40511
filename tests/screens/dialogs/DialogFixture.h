#pragma once

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace dialogs_test {

// The program started to its main menu on a fixed clock, with the tween and input systems, so the
// dialogs open on the real menu layer.
struct DialogFixture {
    DialogFixture();
    ~DialogFixture();

    // A press of the back key in the next frame.
    void PressBack();
    // Clicks the button at `path` under the object of the component T found on screen with the
    // pointer, through the event system (two frames).
    template <class T>
    void Click(const std::string& path);
    void ClickIn(engine::SceneObject* root, const std::string& path);
    void ClickObject(engine::SceneObject* button);
    // Whether the menu layer's top page shows an instance of the template named `name`.
    [[nodiscard]] static bool Showing(const std::string& name);

    testing_support::TestEngine test;
    engine::TweenSystem tweens{test.engine()};
    engine::InputSystem input;
    testing_support::LogCapture log;
};

template <class T>
void DialogFixture::Click(const std::string& path) {
    T* dialog = engine::FindObjectOfType<T>();
    ClickIn(dialog ? dialog->sceneObject() : nullptr, path);
}

}  // namespace dialogs_test
