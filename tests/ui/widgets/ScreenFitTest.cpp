/*
 * Lays out a canvas for a given output size and safe area and checks the fitted game area, safe
 * area and edge bars in canvas units. Each test calls Build first; until then the root and the
 * fitter are null. The expected numbers follow from scaling screen pixels to the canvas, whose
 * reference is 1080 × 1920, and from the widest and tallest aspect the fitter allows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "ui/widgets/FullScreen.h"
#include "ui/widgets/ScreenFit.h"

using namespace engine;
using namespace ui;
using ui_test::AddRect;

namespace {

// A canvas of reference 1080 × 1920 with the fitter, its game area and safe area, and four bars.
struct ScreenFitTest : ::testing::Test {
    testing_support::TestEngine test;
    RectTransform* root = nullptr;
    ScreenFit* fit = nullptr;

    void Build(int width, int height, std::optional<Rect> safeArea = std::nullopt,
               const std::function<void(ScreenFit&)>& configure = nullptr) {
        // Screen size and safe area are set before the canvas exists, so its first layout already
        // uses them.
        Screen::SetOutput(width, height, 96);
        Screen::SetSafeArea(safeArea);
        root = RectTransform::Of(SceneObject::CreateWith<RectTransform>("Canvas"));
        auto* canvas = root->sceneObject()->AddComponent<Canvas>();
        root->sceneObject()->AddComponent<CanvasScaler>()->SetReferenceResolution({1080, 1920});
        fit = root->sceneObject()->AddComponent<ScreenFit>();
        fit->Canvas = canvas;
        fit->GameArea = AddRect(root, "GameArea", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        // A child of the game area, so its anchored position is measured from the game area's
        // centre and not from the screen's.
        fit->SafeArea = AddRect(fit->GameArea.Get(), "SafeArea", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                {1080, 1920});
        // Each bar is stretched along its own edge with the pivot on that edge, so changing its
        // thickness makes it grow inwards.
        fit->TopEdge = AddRect(root, "Top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 10});
        fit->BottomEdge = AddRect(root, "Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10});
        fit->LeftEdge = AddRect(root, "Left", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {10, 0});
        fit->RightEdge = AddRect(root, "Right", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {10, 0});
        // Changes are made before the first frame, so the first fit already sees them.
        if (configure) configure(*fit);
        test.StepFrames(2);
    }
    // The safe area is global state of Screen, so it is cleared for whatever test runs next.
    ~ScreenFitTest() override { Screen::SetSafeArea(std::nullopt); }

    [[nodiscard]] Vector2 Size(const Ref<RectTransform>& rect) const { return {rect->rect().width, rect->rect().height}; }
    [[nodiscard]] bool Shown(const Ref<RectTransform>& rect) const { return rect->sceneObject()->activeSelf(); }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

}  // namespace

TEST_F(ScreenFitTest, TheReferenceAspectFitsWithoutBars) {
    Build(1080, 1920);
    ExpectNear(Size(fit->GameArea), {1080, 1920});
    EXPECT_FALSE(Shown(fit->TopEdge) || Shown(fit->BottomEdge) || Shown(fit->LeftEdge) || Shown(fit->RightEdge));
    ExpectNear(Size(fit->SafeArea), {1080, 1920});
    EXPECT_EQ(fit->SafeArea->localScale(), Vector3(1, 1, 1));
}

TEST_F(ScreenFitTest, ATallerScreenThanTheTallLimitGetsTopAndBottomBars) {
    Build(1440, 3200);
    ExpectNear(Size(fit->GameArea), {1080, 1080.0f * 2436 / 1125});
    EXPECT_TRUE(Shown(fit->TopEdge) && Shown(fit->BottomEdge));
    EXPECT_FALSE(Shown(fit->LeftEdge) || Shown(fit->RightEdge));
    // The canvas is 1080 × 2400 here and the game area 1080 × 2436 / 1125 = 2338.56 high. That
    // leaves 61.44, or 30.72 for each bar, which becomes the whole number 31.
    EXPECT_EQ(fit->TopEdge->rect().height, 31);
    EXPECT_EQ(fit->BottomEdge->rect().height, 31);
}

TEST_F(ScreenFitTest, AWideTvScreenGetsSideBars) {
    Build(1920, 1080);
    ExpectNear(Size(fit->GameArea), {1440, 1920});
    EXPECT_TRUE(Shown(fit->LeftEdge) && Shown(fit->RightEdge));
    EXPECT_FALSE(Shown(fit->TopEdge) || Shown(fit->BottomEdge));
    // At a height of 1920 the canvas is 3413.33 wide. Less the 1440 of the game area, 1973.33
    // remains, 986.67 a side, which becomes 987.
    EXPECT_EQ(fit->LeftEdge->rect().width, 987);
}

TEST_F(ScreenFitTest, ANotchedSafeAreaIsFollowedAndPanelsStopAtItWhereAsked) {
    // 141 pixels of notch at the top, 102 of home bar at the bottom.
    Build(1170, 2532, Rect{0, 102, 1170, 2532 - 243});
    // Canvas units per screen pixel. The screen's 2532 / 1170 = 2.164 is just within the tall
    // limit of 2436 / 1125 = 2.165, so the game area keeps the full height.
    const float s = 1080.0f / 1170;
    ExpectNear(Size(fit->GameArea), {1080, 2532 * s});
    ExpectNear(Size(fit->SafeArea), {1080, 2289 * s});
    // The safe area's centre is at 102 + 1144.5 = 1246.5 pixels and the screen's at 1266, so it
    // sits 19.5 pixels lower, which is −18 canvas units.
    ExpectNear(fit->SafeArea->anchoredPosition(), {0, (102 + 2289 / 2.0f - 1266) * s});

    RectTransform* panel = AddRect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* full = panel->sceneObject()->AddComponent<FullScreen>();
    // Just the top edge stops at the safe area; the bottom still runs to the game area's edge,
    // below the home bar.
    full->ExtendToTop = false;
    full->Fit();
    const float gameBottom = -2532 * s / 2;
    // The safe area's top measured from the screen's centre: 1125 pixels, about 1038.5 canvas
    // units. The panel's corners are in world space, so root converts this value before the
    // comparison.
    const float safeTop = (102 + 2289 - 1266) * s;
    EXPECT_NEAR(panel->GetWorldCorners()[0].y, root->TransformPoint({0, gameBottom, 0}).y, 1e-3);
    EXPECT_NEAR(panel->GetWorldCorners()[1].y, root->TransformPoint({0, safeTop, 0}).y, 1e-3);
    EXPECT_NEAR(panel->rect().width, 1080, 0.01f);
}

TEST_F(ScreenFitTest, ASafeAreaSmallerThanTheReferenceShrinksUniformly) {
    Build(1080, 1920, Rect{0, 0, 1080, 1820});
    // The height decides: 1820 of 1920 gives a scale of about 0.948 on both axes. The rect is
    // widened to 1080 / k, about 1139, so that it still spans 1080 once scaled.
    const float k = 1820.0f / 1920;
    EXPECT_NEAR(fit->SafeArea->localScale().x, k, 1e-5);
    EXPECT_NEAR(fit->SafeArea->localScale().y, k, 1e-5);
    ExpectNear(Size(fit->SafeArea), {1080 / k, 1920});
}

TEST_F(ScreenFitTest, WithoutBottomMarginTheSafeAreaReachesTheBottom) {
    Build(1080, 1920, Rect{0, 34, 1080, 1886});
    fit->BottomMargin = false;
    // The flag is read at the time of the call, so no frame is needed after changing it. The safe
    // area already reaches the top, as 34 + 1886 = 1920; with its bottom moved down to −960 it has
    // the full height.
    const Rect r = fit->GetSafeAreaRect(1, fit->GameArea->rect());
    EXPECT_EQ(r.y, -960);
    EXPECT_EQ(r.height, 1920);
}

TEST_F(ScreenFitTest, AnEmptySafeAreaLaysTheSafeAreaOverTheWholeGameArea) {
    Build(1080, 1920, Rect{0, 0, 0, 0});
    ExpectNear(Size(fit->SafeArea), {1080, 1920});
    // Shrinking to an empty area by the usual rule would give a scale of 0; instead the scale
    // stays 1 and the position centred.
    EXPECT_EQ(fit->SafeArea->localScale(), Vector3(1, 1, 1));
    ExpectNear(fit->SafeArea->anchoredPosition(), {0, 0});
}

TEST_F(ScreenFitTest, TallWiderThanWideIsAnErrorAndNothingIsFitted) {
    // Capturing starts before Build because the error is logged during the frames that Build
    // steps.
    testing_support::LogCapture log;
    Build(1440, 3200, std::nullopt, [](ScreenFit& f) { std::swap(f.Tall, f.Wide); });
    EXPECT_TRUE(log.Contains("ScreenFit: Tall rate < Wide rate!", LogLevel::Error));
    // This is the size Build gave the game area; a fit on this screen would have made it 2338.56
    // high. The missing size line below also shows that the fitter stopped at the check.
    ExpectNear(Size(fit->GameArea), {1080, 1920});
    EXPECT_FALSE(log.Contains("ScreenFit: 1440 x 3200"));
}
