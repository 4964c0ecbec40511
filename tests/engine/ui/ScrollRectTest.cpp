/*
 * Checks a vertical scroll view by feeding it pointer input and comparing where its content ends
 * up. The fixture builds a fresh view for each test; input given in screen pixels takes effect
 * when a frame is stepped, and the result is read back as the content's anchored y in canvas
 * units. One pixel is two units here, and y runs from 0 at the top to 3000 - 600 = 2400 at the
 * bottom.
 */
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_test::AddRect;

namespace {

// A 400 × 600 vertical scroll view (canvas units; 200 × 300 pixels) over 400 × 3000 of content.
struct ScrollRectTest : ::testing::Test {
    ui_test::UiScene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override {
        RectTransform* view =
            AddRect(scene.root(), "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
        view->sceneObject()->AddComponent<Graphic>();
        view->sceneObject()->AddComponent<RectMask2D>();
        // Stretched to the view's width and hung from its top edge by a top pivot, so anchored y
        // is the distance scrolled and grows as the content moves up.
        content = AddRect(view, "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000});
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetDirections(false, true);
        scene.test.StepFrames(1);
    }

    // Drags the pointer from the view's centre by `pixels` upwards over `frames` frames.
    void DragUp(float pixels, int frames, bool release = true) {
        const Vector2 start = scene.ScreenOf({0, 0});
        scene.MoveTo(start);
        scene.Press(start);
        // The press gets a frame of its own, so the moves that follow find the button already
        // down.
        scene.test.StepFrames(1);
        for (int i = 1; i <= frames; ++i) {
            scene.MoveTo(start + Vector2{0, pixels * static_cast<float>(i) / static_cast<float>(frames)});
            scene.test.StepFrames(1);
        }
        // With `release` false the button stays down, and the caller has to send the release
        // itself.
        if (!release) return;
        scene.Release(start + Vector2{0, pixels});
        scene.test.StepFrames(1);
    }
};

}  // namespace

TEST_F(ScrollRectTest, ADragScrollsAndInertiaCarriesOnUntilItStops) {
    std::vector<float> reported;
    scroll->AddValueChangedListener([&](Vector2 value) { reported.push_back(value.y); });
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);

    DragUp(100, 5, false);
    // 100 pixels are 200 canvas units; the first step of 20 pixels only started the drag.
    EXPECT_NEAR(content->anchoredPosition().y, 200 - 40, 1e-3f);
    scene.Release(scene.ScreenOf({0, 0}) + Vector2{0, 100});
    scene.test.StepFrames(1);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 100);

    scene.test.StepFrames(10);
    EXPECT_GT(content->anchoredPosition().y, released + 10);  // glides on
    // At 60 frames a second this waits ten seconds at most; a glide that does not end leaves the
    // loop and fails the next check instead of hanging the run.
    for (int i = 0; i < 600 && scroll->velocity() != Vector2::Zero(); ++i) scene.test.StepFrames(1);
    EXPECT_EQ(scroll->velocity(), Vector2::Zero());
    const float stopped = content->anchoredPosition().y;
    scene.test.StepFrames(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);  // horizontal movement is off
    // Below 2400 the content came to rest by losing speed, not by reaching the bottom edge.
    EXPECT_LT(stopped, 2400);
    // Calling back() on an empty vector is undefined, so the test has to end here if no change was
    // reported.
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1 - stopped / 2400, 1e-3f);
}

TEST_F(ScrollRectTest, ElasticEdgeGivesWayAndPullsBack) {
    const Vector2 start = scene.ScreenOf({0, 0});
    scene.MoveTo(start);
    scene.Press(start);
    scene.test.StepFrames(1);
    for (int i = 1; i <= 10; ++i) {  // pull down past the top: 360 units after the drag began
        scene.MoveTo(start - Vector2{0, 20.0f * static_cast<float>(i)});
        scene.test.StepFrames(1);
    }
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -300);  // rubber-banded: less than the pointer moved
    scene.Release(start - Vector2{0, 200});
    scene.test.StepFrames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgeAndNormalizedPositionPlacesContent) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // A negative distance drags down, and the content is already at its top, so a clamped view
    // must not move at all.
    DragUp(-150, 3);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 2400, 1e-2f);
    // 0 is the bottom and 1 the top, so 0.25 means three quarters of the range is scrolled: 0.75 *
    // 2400 = 1800.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 1800, 1e-2f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-4f);
}

namespace {

// A mouse wheel: the Input facade has none, so the wheel comes through the pointer source.
class Wheel final : public IPointerSource {
public:
    PointerSample SamplePointer() override {
        PointerSample sample{.position = position, .scrollDelta = pending};
        // A turn is handed out once; if it were kept, it would scroll again on each later frame.
        // The position stays until a test changes it.
        pending = {};
        return sample;
    }
    Vector2 position;
    Vector2 pending;
};

}  // namespace

TEST_F(ScrollRectTest, TheWheelScrollsTheViewUnderThePointer) {
    Wheel wheel;
    wheel.position = scene.ScreenOf({0, 0});
    scene.events->SetPointerSource(&wheel);
    scroll->SetScrollSensitivity(30);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    wheel.pending = {0, -2};  // turned down: shows what is below
    scene.test.StepFrames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3f);
    // 60 - 5 * 30 would be -90, which the clamped view turns into 0.
    wheel.pending = {0, 5};  // back up, stopped at the top
    scene.test.StepFrames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    // The view reaches 200 units to either side of the centre, so 400 is outside it but still on
    // the 1080-unit canvas.
    wheel.position = scene.ScreenOf({400, 0});  // beside the view: nothing scrolls
    wheel.pending = {0, -2};
    scene.test.StepFrames(1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    // `wheel` ends with this body while the scene lives on in the fixture, so the event system has
    // to let go of it first.
    scene.events->SetPointerSource(nullptr);
}
