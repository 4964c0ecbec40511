/*
 * Checks the frame counter's arithmetic under a controlled clock, then the label built from its
 * figure. No frame is stepped in the label test, so the figure set by hand stays in place.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "foundation/base/ShowFPS.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using foundation::ShowFPS;

TEST(ShowFPSTest, FigureIsFramesOverRealTimeRefreshedEveryInterval) {
    testing_support::TestEngine test(1.0 / 60.0);
    auto* counter = SceneObject::Create("fps")->AddComponent<ShowFPS>();
    test.StepFrames(6);  // 0.1 s: not yet past the interval
    EXPECT_EQ(counter->fps, 0);
    EXPECT_EQ(counter->frames, 6);
    // The seventh frame passes the interval: 7 frames over 7/60 s give 60, and the frame count
    // starts again from zero.
    test.StepFrames(1);
    EXPECT_NEAR(counter->fps, 60, 0.01);
    EXPECT_EQ(counter->frames, 0);

    test.clock().SetFrameSeconds(0.05);  // slow down to 20 frames per second
    test.StepFrames(10);
    EXPECT_NEAR(counter->fps, 20, 0.01);
    test.clock().Advance(10);  // a long stall shows in the next figure, on real time
    test.StepFrames(1);
    EXPECT_LT(counter->fps, 1);
}

TEST(ShowFPSTest, LabelScalesWithScreenHeightAndTurnsRedBelow30) {
    testing_support::TestEngine test;
    // The screen settings are static and outlast this test, so they are saved here and put back at
    // the end.
    const int width = Screen::width(), height = Screen::height();
    const float dpi = Screen::dpi();
    Screen::SetOutput(720, 1280, 96);
    auto* counter = SceneObject::Create("fps")->AddComponent<ShowFPS>();

    // The text rounds to 30.00 while the colour follows the unrounded figure, hence red. Exactly
    // 30 is already green.
    counter->fps = 29.996f;
    ShowFPS::FpsLabel label = counter->Label();
    EXPECT_EQ(label.text, "fps 30.00");
    EXPECT_EQ(label.fontSize, 32);
    EXPECT_EQ(label.rect, (Rect{200, 1180, 200, 40}));
    EXPECT_EQ(label.color, Color::Red());

    counter->fps = 30;
    EXPECT_EQ(counter->Label().color, Color::Green());
    Screen::SetOutput(width, height, dpi);
}
