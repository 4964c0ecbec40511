/*
 * Feeds events straight into an input state and reads back keys, axes, the pointer and touches,
 * with no engine or window involved. BeginFrame opens a frame and clears what lasts for one frame,
 * such as press and release edges and mouse movement, while held keys and the pointer position
 * carry over. Events applied after it belong to that frame, so the order of BeginFrame, Apply and
 * query decides every result here.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;

// A repeated KeyDown for a key already held must not raise a second down edge, or a game would act
// again on each repeat the system sends.
TEST(InputState, KeysGoDownAndUpOncePerPress) {
    engine::InputState state;
    state.BeginFrame();
    state.Apply(InputEvent::KeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKey(KeyCode::Escape));
    state.BeginFrame();
    state.Apply(InputEvent::KeyDown(KeyCode::Escape));  // key repeat
    EXPECT_FALSE(state.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKey(KeyCode::Escape));
    state.BeginFrame();
    state.Apply(InputEvent::KeyUp(KeyCode::Escape));
    EXPECT_TRUE(state.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(state.GetKey(KeyCode::Escape));
    state.BeginFrame();
    EXPECT_FALSE(state.GetKeyUp(KeyCode::Escape));
    // Down and up within one frame: both edges are seen.
    state.Apply(InputEvent::KeyDown(KeyCode::Return));
    state.Apply(InputEvent::KeyUp(KeyCode::Return));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(state.GetKeyUp(KeyCode::Return));
    EXPECT_FALSE(state.GetKey(KeyCode::Return));
    // A release without a press is no release.
    state.Apply(InputEvent::KeyUp(KeyCode::Home));
    EXPECT_FALSE(state.GetKeyUp(KeyCode::Home));
}

TEST(InputState, NamedAxes) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
        {{KeyCode::UpArrow, KeyCode::D}, 1, 1},
        {{KeyCode::S}, 0, -1},
    };
    // A fresh state per case keeps the held keys of one row out of the next. Opposite keys add up
    // to 0, and the arrows and letters feed the same axes, so Up with D gives 1 on both.
    for (const Case& c : cases) {
        engine::InputState state;
        state.BeginFrame();
        for (KeyCode key : c.held) state.Apply(InputEvent::KeyDown(key));
        EXPECT_EQ(state.GetAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(state.GetAxis("Vertical"), c.vertical);
    }
    engine::InputState state;
    state.BeginFrame();
    // This move sets a known position in a frame of its own, so the next frame's movement is
    // exactly (30, -20). The axes report a tenth of it, 3 and -2, and fall back to 0 in a frame
    // without movement.
    state.Apply(InputEvent::MouseMove(100, 100));
    state.BeginFrame();
    state.Apply(InputEvent::MouseMove(130, 80));
    EXPECT_FLOAT_EQ(state.GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(state.GetAxis("Mouse Y"), -2);
    state.BeginFrame();
    EXPECT_EQ(state.GetAxis("Mouse X"), 0);
    testing_support::LogCapture log;
    // An unknown axis name reads as 0 and logs an error naming it, so a misspelt axis shows up in
    // the log instead of stopping the game.
    EXPECT_EQ(state.GetAxis("Jump"), 0);
    EXPECT_TRUE(log.Contains("Jump", engine::LogLevel::Error));
}

// The first finger down drives mouse button 0 and the mouse position until it lifts; later fingers
// appear in the touch list alone. Finger 7 moves from (10, 20) to (15, 25), so its delta is (5,
// 5), while finger 8, which got no event that frame, turns Stationary.
TEST(InputState, MouseAndFirstTouchAreOnePointer) {
    engine::InputState state;
    state.BeginFrame();
    state.Apply(InputEvent::TouchDown(7, 10, 20));
    state.Apply(InputEvent::TouchDown(8, 300, 400));  // second finger: not the pointer
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_EQ(state.mousePosition(), engine::Vector3(10, 20, 0));
    ASSERT_EQ(state.touches().size(), 2u);
    state.BeginFrame();
    state.Apply(InputEvent::TouchMove(7, 15, 25));
    EXPECT_TRUE(state.GetMouseButton(0));
    EXPECT_FALSE(state.GetMouseButtonDown(0));
    EXPECT_EQ(state.mousePosition(), engine::Vector3(15, 25, 0));
    EXPECT_EQ(state.touches()[0].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(state.touches()[0].deltaPosition, engine::Vector2(5, 5));
    EXPECT_EQ(state.touches()[1].phase, engine::TouchPhase::Stationary);
    state.BeginFrame();
    state.Apply(InputEvent::TouchUp(8, 300, 400));
    EXPECT_TRUE(state.GetMouseButton(0)) << "the second finger does not release the pointer";
    state.Apply(InputEvent::TouchUp(7, 15, 25));
    EXPECT_TRUE(state.GetMouseButtonUp(0));
    EXPECT_EQ(state.touches().size(), 2u) << "ended touches stay for their last frame";
    state.BeginFrame();
    EXPECT_TRUE(state.touches().empty());
    // The mouse itself works the same way.
    state.Apply(InputEvent::MouseDown(50, 60));
    state.Apply(InputEvent::MouseDown(50, 60, 1));
    EXPECT_TRUE(state.GetMouseButtonDown(0));
    EXPECT_TRUE(state.GetMouseButtonDown(1));
    EXPECT_FALSE(state.GetMouseButton(2));
    // A button index that never received an event reads as not held.
    EXPECT_FALSE(state.GetMouseButton(7));
}

}  // namespace
