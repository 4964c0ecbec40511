/*
 * Checks how anchors, pivot, offsets and size turn into rectangles and positions, and that these
 * values stay in step when any one of them is set. The first test goes through a scaled canvas and
 * a camera and compares world corners. The others use a bare parent without a canvas, so local
 * numbers can be checked directly. A new parent there is 100 × 100 around its centre, which
 * several expected values rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using ui_test::AddRect;

namespace {

// The corner order is bottom-left, top-left, top-right, bottom-right, the order the transform
// returns them in. The comparison allows a small error because the expected values come from
// divisions.
void ExpectCorners(const std::array<Vector3, 4>& corners, float left, float bottom, float right, float top) {
    const Vector3 expected[4] = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4f) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4f) << "corner " << i;
        EXPECT_NEAR(corners[i].z, 0, 1e-4f) << "corner " << i;
    }
}

}  // namespace

// Checked while compiling: a change that makes the type impossible to copy stops the build.
static_assert(std::is_copy_constructible_v<RectTransform>);

// One layout: a 200 × 100 box pinned 40 right and 60 down from the top-left corner, and a bar
// stretched along the bottom with 20 of margin, 150 high.
TEST(RectTransformTest, OneLayoutUnderTwoReferenceResolutionsAndTwoWindowSizes) {
    struct Case {
        Vector2 reference;
        // 0 scales by the window's width and 1 by its height.
        float match;
        int width, height;
        float box[4];  // left, bottom, right, top in world units
        float bar[4];
    };
    // In the first case the canvas spans -540 to 540 and -960 to 960. The box's left edge is -540
    // + 40 = -500 and its top 960 - 60 = 900. The bar is 1080 - 40 = 1040 wide, so it reaches 520
    // to either side, and its bottom is -960 + 20 = -940. The divisor is the canvas height over
    // 10, since the camera's view is 10 world units high in all four cases.
    const Case cases[] = {
        // 1080 × 1920 by width in 540 × 960: factor 0.5, 192 canvas units per world unit.
        {{1080, 1920},
         0,
         540,
         960,
         {-500 / 192.f, 800 / 192.f, -300 / 192.f, 900 / 192.f},
         {-520 / 192.f, -940 / 192.f, 520 / 192.f, -790 / 192.f}},
        // The same in a taller 1080 × 2400 window: factor 1, the canvas grows to 2400 high.
        {{1080, 1920},
         0,
         1080,
         2400,
         {-500 / 240.f, 1040 / 240.f, -300 / 240.f, 1140 / 240.f},
         {-520 / 240.f, -1180 / 240.f, 520 / 240.f, -1030 / 240.f}},
        // 720 × 1280 by height in 540 × 960: factor 0.75, canvas 720 × 1280.
        {{720, 1280},
         1,
         540,
         960,
         {-320 / 128.f, 480 / 128.f, -120 / 128.f, 580 / 128.f},
         {-340 / 128.f, -620 / 128.f, 340 / 128.f, -470 / 128.f}},
        // The same in a wide 1200 × 960 window: canvas 1600 × 1280.
        {{720, 1280},
         1,
         1200,
         960,
         {-760 / 128.f, 480 / 128.f, -560 / 128.f, 580 / 128.f},
         {-780 / 128.f, -620 / 128.f, 780 / 128.f, -470 / 128.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.reference.x << "x" << c.reference.y << " in " << c.width << "x" << c.height);
        // A new engine per case keeps canvases and cameras of earlier cases out of the result.
        testing_support::TestEngine test;
        SceneObject* root = SceneObject::CreateWith<RectTransform>("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution(c.reference);
        scaler->SetMatchWidthOrHeight(c.match);
        canvas->SetWorldCamera(ui_test::MakeCamera(c.width, c.height));
        // Children made before the canvas is placed follow it when it is.
        RectTransform* box = AddRect(root->transform(), "box", {0, 1}, {0, 1}, {0, 1}, {40, -60}, {200, 100});
        RectTransform* bar =
            AddRect(root->transform(), "bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 150});
        // Brings the canvas to its final size and scale at once, without a frame. Corners read
        // before this would not reflect the window.
        Canvas::ForceUpdateCanvases();
        ExpectCorners(box->GetWorldCorners(), c.box[0], c.box[1], c.box[2], c.box[3]);
        ExpectCorners(bar->GetWorldCorners(), c.bar[0], c.bar[1], c.bar[2], c.bar[3]);
        // Scaling the canvas must not rewrite what was set on the child: the anchored position is
        // still in canvas units.
        EXPECT_NEAR(box->anchoredPosition().x, 40, 1e-3f);
        EXPECT_NEAR(box->anchoredPosition().y, -60, 1e-3f);
    }
}

TEST(RectTransformTest, OffsetsSizesAndPivot) {
    testing_support::TestEngine test;
    RectTransform* parent = RectTransform::Of(SceneObject::CreateWith<RectTransform>("parent"));
    parent->SetSizeDelta({400, 200});
    RectTransform* child = AddRect(parent, "child", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    // The anchors span the whole parent, so the size is the parent's plus the delta: 400 - 20 by
    // 200 - 40. Half the delta falls on either side of the central pivot, which gives the offsets
    // below.
    EXPECT_EQ(child->rect(), Rect(-190, -80, 380, 160));
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-10, -20));

    child->SetOffsetMin({30, 20});  // the left edge moves in; the right one stays
    EXPECT_EQ(child->rect().width, 360);
    EXPECT_EQ(child->offsetMax(), Vector2(-10, -20));
    // Moving the left edge from 10 to 30 shifts the centre by half of that.
    EXPECT_NEAR(child->localPosition().x, 10, 1e-4f);

    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(child->rect().height, 50);
    // The anchors span 200 in height, so a height of 50 is stored as 50 - 200.
    EXPECT_FLOAT_EQ(child->sizeDelta().y, -150);

    // A parent resize keeps a child's offsets from its anchors.
    parent->SetSizeDelta({600, 200});
    // The width delta is -40 by now, from 30 on the left and 10 on the right, so 600 gives 560.
    EXPECT_FLOAT_EQ(child->rect().width, 560);
    EXPECT_EQ(child->offsetMax(), Vector2(-10, child->offsetMax().y));

    RectTransform* corner = AddRect(parent, "corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 50});
    corner->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30);
    const auto corners = corner->GetLocalCorners();
    // The parent's top edge is at 100, and an inset of 10 puts the corner's top at 90. The point
    // goes through world space to reach the parent's coordinates.
    EXPECT_NEAR(parent->InverseTransformPoint(corner->TransformPoint(corners[1])).y, 90, 1e-4f);
    EXPECT_FLOAT_EQ(corner->rect().height, 30);
}

TEST(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    testing_support::TestEngine test;
    RectTransform* parent = RectTransform::Of(SceneObject::CreateWith<RectTransform>("parent"));
    RectTransform* child = AddRect(parent, "child", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-25, -25}, {50, 50});
    EXPECT_NEAR(child->localPosition().x, 25, 1e-4f);  // parent is 100 wide around its pivot
    child->SetLocalPosition({0, 0, 0});
    // The anchor is the parent's top-right corner, at (50, 50), so a child at the origin lies 50
    // back on both axes.
    EXPECT_EQ(child->anchoredPosition(), Vector2(-50, -50));
}

TEST(RectTransformTest, SizeChangedListenersHearOwnAndParentChanges) {
    testing_support::TestEngine test;
    RectTransform* parent = RectTransform::Of(SceneObject::CreateWith<RectTransform>("parent"));
    RectTransform* stretched = AddRect(parent, "stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    RectTransform* fixed =
        AddRect(parent, "fixed", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    int stretchedHeard = 0;
    int fixedHeard = 0;
    stretched->AddSizeChangedListener([&] { ++stretchedHeard; });
    const int id = fixed->AddSizeChangedListener([&] { ++fixedHeard; });
    // Width and height both change, yet the stretched child hears a single notice. The fixed
    // child's anchors meet in one point, so its size does not depend on the parent's.
    parent->SetSizeDelta({300, 300});
    EXPECT_EQ(stretchedHeard, 1);
    EXPECT_EQ(fixedHeard, 0);
    fixed->SetSizeDelta({20, 10});
    fixed->SetSizeDelta({20, 10});  // no change, no notice
    EXPECT_EQ(fixedHeard, 1);
    fixed->RemoveSizeChangedListener(id);
    // The size does change here, but the listener was removed by its id, so the count stays at 1.
    fixed->SetSizeDelta({30, 10});
    EXPECT_EQ(fixedHeard, 1);
}
