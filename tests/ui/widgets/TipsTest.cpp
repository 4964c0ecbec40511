/*
 * Checks the timing of the toast, the busy indicator and the black fader by stepping the tips
 * scene and reading their alpha and active state. Several tests set the time scale to zero first,
 * which shows that these widgets run on real time and not on game time. Times are probed just
 * before and just after each expected change. The last test runs without the scene, so that no
 * widget exists, and checks the logged errors and the callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/ui/support/Screenshot.h"
#include "tests/ui/widgets/TipsScene.h"
#include "ui/widgets/Black.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

using namespace engine;
using namespace ui;

namespace {

struct TipsTest : ::testing::Test {
    ui_test::TipsScene tips;
    // Refers into the member above, so it must stay declared after it.
    testing_support::TestEngine& test = tips.scene.test;

    // The time scale is static and outlives the fixture; left at zero it would carry over into the
    // next test.
    ~TipsTest() override { Time::SetTimeScale(1); }

    [[nodiscard]] static bool ToastShown() { return CommonTip::Ins() && CommonTip::Ins()->sceneObject()->activeSelf(); }
    // Unlike the check above, this does not test for a missing toast, so call it only after one
    // has been shown.
    [[nodiscard]] static float ToastAlpha() { return CommonTip::Ins()->CanvasGroup->alpha(); }
};

}  // namespace

TEST_F(TipsTest, AToastShowsForTwoSecondsOfRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    CommonTip::Show("Saved to your album");
    ASSERT_TRUE(ToastShown());
    EXPECT_EQ(CommonTip::Ins()->Content->text(), "Saved to your album");
    test.StepSeconds(0.1);
    EXPECT_GT(ToastAlpha(), 0);
    EXPECT_LT(ToastAlpha(), 1);
    test.StepSeconds(0.9);
    EXPECT_EQ(ToastAlpha(), 1);
    auto frame = ui_test::Screenshot(tips.render, "toast.png");
    ASSERT_TRUE(frame);
    EXPECT_LT(ui_test::Blue(frame->PixelAt(80, 660)), 60);    // the dark box
    EXPECT_GT(ui_test::Blue(frame->PixelAt(80, 300)), 100);  // the blue background above it
    // Brings the total to 1.95 s, just short of the two seconds; the next step passes them at 2.05
    // s.
    test.StepSeconds(0.95);
    EXPECT_TRUE(ToastShown());
    test.StepSeconds(0.1);
    EXPECT_FALSE(ToastShown());
}

TEST_F(TipsTest, ASecondToastReplacesTheFirstAndStartsOver) {
    CommonTip::Show("first");
    CommonTip* toast = CommonTip::Ins();
    test.StepSeconds(0.5);
    CommonTip::Show("second");
    EXPECT_EQ(CommonTip::Ins(), toast);  // the same toast, reused
    EXPECT_EQ(toast->Content->text(), "second");
    EXPECT_EQ(ToastAlpha(), 0);
    // This is 2.45 s after the first toast but 1.95 s after the second, so a timer that had not
    // been restarted would already have hidden it.
    test.StepSeconds(1.95);
    EXPECT_TRUE(ToastShown());
    test.StepSeconds(0.1);
    EXPECT_FALSE(ToastShown());
}

TEST_F(TipsTest, TheBusyIndicatorStaysHiddenForAQuickRequest) {
    WaitTip::Show();
    float highest = 0;
    for (int i = 0; i < 48; ++i) {  // 0.8 s
        test.StepFrames(1);
        // Keeps the peak over all the frames, so even a flash of one frame fails the test; the
        // final alpha alone would miss it.
        highest = std::max(highest, WaitTip::Ins()->CanvasGroup->alpha());
    }
    WaitTip::Hide();
    test.StepSeconds(1);
    EXPECT_EQ(highest, 0);
    EXPECT_FALSE(WaitTip::Ins()->sceneObject()->activeSelf());
    // A new request after a hidden one begins its delay again from transparent.
    WaitTip::Show();
    EXPECT_EQ(WaitTip::Ins()->CanvasGroup->alpha(), 0);
}

TEST_F(TipsTest, TheBusyIndicatorAppearsAfterOneSecondOfRealTimeWhilePaused) {
    Time::SetTimeScale(0);
    WaitTip::Show();
    test.StepSeconds(0.95);
    EXPECT_EQ(WaitTip::Ins()->CanvasGroup->alpha(), 0);
    // At 1.2 s in total both the one-second delay and the fade that follows it are over.
    test.StepSeconds(0.25);
    EXPECT_EQ(WaitTip::Ins()->CanvasGroup->alpha(), 1);
    auto frame = ui_test::Screenshot(tips.render, "busy.png");
    ASSERT_TRUE(frame);
    EXPECT_LT(ui_test::Red(frame->PixelAt(270, 480)), 60);  // the dark box over the centre
}

TEST_F(TipsTest, FadeOutInRunsItsCallbacksAtBlackAndAtClearWhilePaused) {
    std::vector<std::string> heard;
    float alphaAtOut = 0;
    Time::SetTimeScale(0);
    Black::FadeOutIn(
        1.0f,
        [&] {
            heard.push_back("out");
            alphaAtOut = Black::Ins()->CanvasGroup->alpha();
        },
        [&] { heard.push_back("in"); });
    // The duration covers both halves: black is due at 0.5 s and clear at 1.0 s. The probes fall
    // at 0.45, 0.55 and 1.05 s.
    test.StepSeconds(0.45);
    EXPECT_TRUE(heard.empty());
    test.StepSeconds(0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"out"});
    EXPECT_EQ(alphaAtOut, 1);
    test.StepSeconds(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"out", "in"}));
    EXPECT_FALSE(Black::Ins()->sceneObject()->activeSelf());
}

TEST(TipsWithoutWidgetsTest, MissingWidgetsLogAndLoseNoContinuation) {
    testing_support::TestEngine test;
    testing_support::LogCapture log;
    CommonTip::Show("nowhere");
    EXPECT_TRUE(log.Contains("no tip layer", LogLevel::Error));
    WaitTip::Show();
    WaitTip::Hide();
    EXPECT_TRUE(log.Contains("no busy indicator", LogLevel::Error));
    std::vector<std::string> heard;
    Black::FadeIn(0.5f, [&] { heard.push_back("in"); });
    Black::FadeOutIn(1, [&] { heard.push_back("out"); }, [&] { heard.push_back("in"); });
    // No frame is stepped here, so the callbacks must run inside the calls themselves. Code that
    // waits for a fade to continue is therefore not stranded when the fader is absent.
    EXPECT_EQ(heard, (std::vector<std::string>{"in", "out", "in"}));
    EXPECT_TRUE(log.Contains("no fader", LogLevel::Error));
}
