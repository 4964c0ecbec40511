/*
 * Checks where layout groups place their children and how often the layout runs. The placement
 * tests put children with known preferred sizes under one parent, call the rebuild directly
 * without stepping a frame, and compare rectangles measured from the parent's top-left corner.
 * Groups and children are set up first, since positions are only meaningful after a rebuild. The
 * last test works the other way: it steps whole frames and counts the passes a registered
 * controller receives.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_test::AddRect;

namespace {

struct LayoutTest : ::testing::Test {
    testing_support::TestEngine test;
    RectTransform* parent = RectTransform::Of(SceneObject::CreateWith<RectTransform>("parent"));

    // Children start centred at 10 × 10, unlike any size expected later, so a child the group left
    // alone would show up. Axis 0 is width and 1 is height. A child left at the default flexible
    // width takes no share of spare room.
    RectTransform* Child(const std::string& name, float preferredWidth, float preferredHeight,
                         float flexibleWidth = -1) {
        RectTransform* child =
            AddRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        auto* element = child->sceneObject()->AddComponent<LayoutElement>();
        element->SetPreferredSize(0, preferredWidth);
        element->SetPreferredSize(1, preferredHeight);
        element->SetFlexibleSize(0, flexibleWidth);
        return child;
    }

    // The child's rectangle in its parent's space: left, top, width, height (top-left origin).
    [[nodiscard]] Rect Placed(const RectTransform* child) const {
        const Rect own = parent->rect();
        const auto corners = child->GetLocalCorners();
        // Corner 1 is the top-left one. Local y grows upwards, so it is subtracted from the
        // parent's top edge to give a distance down. In a 500 × 100 parent around its centre, a
        // corner at (-250, 20) becomes (0, 30).
        const Vector3 topLeft = child->localPosition() + corners[1];
        return {topLeft.x - own.xMin(), own.yMax() - topLeft.y, child->rect().width, child->rect().height};
    }
};

}  // namespace

TEST_F(LayoutTest, VerticalGroupWithFitterStacksChildrenAndSizesItself) {
    parent->SetSizeDelta({300, 10});
    auto* group = parent->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({.left = 5, .right = 5, .top = 10, .bottom = 10});
    group->SetSpacing(4);
    group->SetChildForceExpand(true, false);
    auto* fitter = parent->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* a = Child("a", 100, 50);
    RectTransform* b = Child("b", 100, 80);
    RectTransform* hidden = Child("hidden", 100, 500);
    // An inactive child must add neither its 500 of height nor a spacing, which leaves 188 in
    // total.
    hidden->sceneObject()->SetActive(false);
    RectTransform* c = Child("c", 100, 30);
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(parent->rect().height, 10 + 50 + 4 + 80 + 4 + 30 + 10);
    EXPECT_EQ(Placed(a), Rect(5, 10, 290, 50));  // widths expand to the inner width
    // The top is 10 of padding + 50 for the first child + 4 of spacing = 64. The next child
    // follows at 64 + 80 + 4 = 148.
    EXPECT_EQ(Placed(b), Rect(5, 64, 290, 80));
    EXPECT_EQ(Placed(c), Rect(5, 148, 290, 30));
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleSize) {
    parent->SetSizeDelta({500, 100});
    auto* group = parent->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpand(false, false);
    group->SetChildAlignment(TextAnchor::MiddleLeft);
    RectTransform* fixed = Child("fixed", 100, 40);
    RectTransform* one = Child("one", 100, 40, 1);
    RectTransform* three = Child("three", 100, 40, 3);
    LayoutRebuilder::RebuildAll();
    EXPECT_EQ(Placed(fixed), Rect(0, 30, 100, 40));  // centred across
    // The three preferred widths use 300 of 500. The flexible sizes add up to 4, so one unit is
    // worth 50: this child gets 100 + 50, the next 100 + 150.
    EXPECT_EQ(Placed(one), Rect(100, 30, 150, 40));  // 200 spare: a quarter
    EXPECT_EQ(Placed(three), Rect(250, 30, 250, 40));
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
    parent->SetSizeDelta({540, 400});
    auto* grid = parent->sceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 80});
    grid->SetSpacing({10, 5});
    // Five columns need 5 × 100 + 4 × 10 = 540, exactly the parent's width, so centring shifts
    // nothing sideways. Twelve cells make three rows, and the children's own preferred size of 1 ×
    // 1 does not count.
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 5);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 12; ++i) cells.push_back(Child("cell" + std::to_string(i), 1, 1));
    LayoutRebuilder::RebuildAll();
    EXPECT_FLOAT_EQ(grid->PreferredSize(1), 3 * 80 + 2 * 5);
    EXPECT_EQ(Placed(cells[0]), Rect(-0.0f + 0, 0, 100, 80));
    // Cell 7 is in column 2 of row 1, so it sits at 2 × 110 across and 1 × 85 down.
    EXPECT_EQ(Placed(cells[7]), Rect(220, 85, 100, 80));
    EXPECT_EQ(Placed(cells[11]), Rect(110, 170, 100, 80));

    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->SetChildAlignment(TextAnchor::LowerRight);
    LayoutRebuilder::RebuildAll();
    // The rows are 250 high in a parent of 400. Lower alignment leaves the spare 150 above them,
    // and cell 0 starts in the bottom row: 150 + 2 × 85 = 320 down, and 540 - 100 = 440 across.
    EXPECT_EQ(Placed(cells[0]), Rect(440, 320, 100, 80));
}

namespace {

// Counts its layout passes per axis.
struct CountingController final : Behaviour, ILayoutController {
    std::array<int, 2> passes{};
    // Registration follows the enabled state, so the rebuilder does not keep a disabled
    // controller.
    void OnEnable() override { LayoutRebuilder::Register(*this); }
    void OnDisable() override { LayoutRebuilder::Unregister(*this); }
    void SetLayout(int axis) override { ++passes[axis & 1]; }
    [[nodiscard]] bool ControlsChildren() const override { return true; }
};

}  // namespace

// Two root canvases, an event system and a drawing render system: the layout still runs once a
// frame, in its own step.
TEST(LayoutStepTest, LayoutRunsOncePerFrameWhateverDrawsOrPoints) {
    ui_test::UiScene scene;
    auto display = Display::Create({.mode = DisplayMode::Headless, .width = 54, .height = 96});
    RenderSystem render(*display);
    scene.test.engine().AddSystem(render);
    SceneObject* second = SceneObject::CreateWith<RectTransform>("Second canvas");
    second->AddComponent<Canvas>()->SetWorldCamera(scene.canvas->worldCamera());
    auto* counter = AddRect(scene.canvas->transform(), "counted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                        ->sceneObject()
                        ->AddComponent<CountingController>();
    scene.test.StepFrames(1);
    // The first frame is stepped and its passes thrown away, so work caused by the setup does not
    // blur the count of one pass per axis and frame.
    counter->passes = {};
    scene.test.StepFrames(5);
    EXPECT_EQ(counter->passes, (std::array<int, 2>{5, 5}));
    // The render system is a local declared after the scene and so is destroyed before it. It has
    // to leave the engine while both still exist.
    scene.test.engine().RemoveSystem(render);
}
