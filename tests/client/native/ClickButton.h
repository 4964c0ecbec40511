#pragma once

#include <gtest/gtest.h>

#include "client/native/desktop/DesktopScreens.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "tests/support/TestEngine.h"

// Presses and releases the mouse over a button of the desktop host's screens, a frame each, so
// the click goes through input and the event system.
inline void ClickButton(engine::InputSystem& input, testing_support::TestEngine& test, engine::Button* button) {
    ASSERT_NE(button, nullptr);
    const engine::Vector2 at = DesktopScreens::ScreenPointOf(*button);
    input.Inject(engine::InputEvent::MouseMove(at.x, at.y));
    input.Inject(engine::InputEvent::MouseDown(at.x, at.y));
    test.StepFrames(1);
    input.Inject(engine::InputEvent::MouseUp(at.x, at.y));
    test.StepFrames(1);
}
