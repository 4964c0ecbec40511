/*
 * Scrolls a long grid and checks that only the cells near the view are alive, that each shows the
 * right index in the right place, and that cells are refilled no more than needed. The grid copies
 * an inactive template, calls the fill callback with a cell and its index, and separately tells
 * the cell which index it is bound to. The fixture counts the fills per index, so a needless or
 * missing fill shows up as a number. Changes of scroll position are followed by a stepped frame
 * before cells are looked up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using ui_test::AddRect;

namespace {

// The cell's view of the index it shows, from the fill callback and from the binding notice.
class LevelCell final : public Behaviour, public IRecyclingCell {
public:
    // -1 is no valid index, so a cell that was never filled or bound can be told from one showing
    // item 0.
    int index = -1;
    int bound = -1;
    void UpdateCell(int cellIndex) override { bound = cellIndex; }
};

// 400 items in 5 columns of 200 × 200 cells with 20 of spacing, in a 1100 × 1100 view: five rows
// and a bit are in view at a time.
struct RecyclingGridViewTest : ::testing::Test {
    ui_test::UiScene scene;
    ScrollRect* scroll = nullptr;
    RecyclingGridView* grid = nullptr;
    RectTransform* view = nullptr;
    std::vector<int> fills = std::vector<int>(400, 0);

    void SetUp() override {
        view = AddRect(scene.root(), "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 1100});
        view->sceneObject()->AddComponent<Graphic>();
        view->sceneObject()->AddComponent<RectMask2D>();
        // The content hangs from the view's top edge and stretches across it. Its height starts at
        // 0 and is set by the grid from the item count.
        RectTransform* content = AddRect(view, "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetDirections(false, true);

        SceneObject* cell = SceneObject::CreateWith<RectTransform>("Cell");
        cell->AddComponent<Graphic>();
        cell->AddComponent<LevelCell>();
        // The template stays inactive, while the cells the grid hands out are expected to be
        // active.
        cell->SetActive(false);

        grid = view->sceneObject()->AddComponent<RecyclingGridView>();
        grid->SetScrollRect(scroll);
        grid->SetCellTemplate(cell);
        grid->SetLayout(
            {.cellSize = {200, 200}, .spacing = {20, 20}, .columns = 5, .padding = {}, .margin = 100});
        grid->SetFillCell([this](SceneObject& cell, int index) {
            cell.GetComponent<LevelCell>()->index = index;
            ++fills[index];
        });
        grid->SetDataCount(400);
        // The first frame fills the cells at the top, so index 0 has already been filled once when
        // a test starts.
        scene.test.StepFrames(1);
    }

    // The alive cells each show the index they are kept for, and sit in their slot.
    void ExpectCellsConsistent() {
        const float contentTop = scroll->content()->GetWorldCorners()[1].y;
        // One row takes 200 + 20 canvas units. The root's scale turns that into world units, which
        // the corners are measured in.
        const float stride = 220.0f * scene.root()->localScale().y;
        for (int index = 0; index < 400; ++index) {
            SceneObject* cell = grid->CellAt(index);
            if (!cell) continue;
            ASSERT_TRUE(cell->activeSelf());
            EXPECT_EQ(cell->GetComponent<LevelCell>()->index, index);
            const float top = RectTransform::Of(cell)->GetWorldCorners()[1].y;
            // Integer division gives the row: index 200 is in row 40, so its top is 40 strides
            // below the content's top.
            EXPECT_NEAR(contentTop - top, static_cast<float>(index / 5) * stride, 1e-3f);
        }
    }
};

}  // namespace

TEST_F(RecyclingGridViewTest, ScrolledEndToEndKeepsFewCellsAndFillsEachIndexOnce) {
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 80 * 220 - 20);
    int mostAlive = grid->aliveCellCount();
    // Position 1 is the top and 0 the bottom. The content can move 17580 - 1100 = 16480 units, so
    // one step is about 33, well under a row of 220, and no row is jumped over. Moving in one
    // direction only is what lets each index be filled exactly once.
    for (float position = 1; position >= 0; position -= 0.002f) {
        scroll->SetVerticalNormalizedPosition(position);
        scene.test.StepFrames(1);
        mostAlive = std::max(mostAlive, grid->aliveCellCount());
        EXPECT_GE(grid->aliveCellCount(), 25);  // at least the five rows in view
    }
    // Repeated subtraction of a float need not land on 0, so the end is set explicitly.
    scroll->SetVerticalNormalizedPosition(0);
    scene.test.StepFrames(1);
    EXPECT_LT(mostAlive, 40);
    for (int index = 0; index < 400; ++index) EXPECT_EQ(fills[index], 1) << "index " << index;
    ASSERT_NE(grid->CellAt(399), nullptr);
    EXPECT_EQ(grid->CellAt(0), nullptr);
    ExpectCellsConsistent();
    EXPECT_LE(scroll->content()->childCount(), 40);  // cells are pooled, not made anew
}

TEST_F(RecyclingGridViewTest, ScrollToPutsTheRowAtTheOffsetAndRefreshFillsAgain) {
    grid->ScrollTo(200, 0);  // row 40 at the top of the view
    scene.test.StepFrames(1);
    SceneObject* cell = grid->CellAt(200);
    ASSERT_NE(cell, nullptr);
    const float viewTop = view->GetWorldCorners()[1].y;
    EXPECT_NEAR(RectTransform::Of(cell)->GetWorldCorners()[1].y, viewTop, 1e-3f);
    ExpectCellsConsistent();

    // The last row starts 79 × 220 = 17380 down, but the content can only move 16480, so the
    // scroll stops at its end.
    grid->ScrollTo(399, 0);  // as far as the content goes
    scene.test.StepFrames(1);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);
    ASSERT_NE(grid->CellAt(399), nullptr);

    const int before = fills[399];
    grid->RefreshCell(399);
    grid->RefreshCell(0);  // not alive: nothing happens
    EXPECT_EQ(fills[399], before + 1);
    EXPECT_EQ(fills[0], 1);
    const int alive = grid->aliveCellCount();
    int refilled = 0;
    grid->SetFillCell([&](SceneObject&, int) { ++refilled; });
    grid->RefreshAll();
    // Equal counts also show that setting a new callback does not refill anything by itself.
    EXPECT_EQ(refilled, alive);
}

TEST_F(RecyclingGridViewTest, SmoothScrollGlidesOnRealTimeAndRefusesASecondUnlessItOverrides) {
    std::vector<float> progress;
    // With scaled time stopped, only a glide that runs on real time can make progress.
    Time::SetTimeScale(0);
    ASSERT_TRUE(grid->SmoothScrollTo(200, 0.5f, 0.5f, 0, [&](float done) { progress.push_back(done); }));
    EXPECT_FALSE(grid->SmoothScrollTo(0, 0.5f, 0, 0)) << "one is running";
    scene.test.StepSeconds(0.25);
    ASSERT_FALSE(progress.empty());
    // A quarter of a second is half of the 0.5 second glide. The 0.3 seconds that follow run past
    // its end, and the last report must still be exactly 1.
    EXPECT_NEAR(progress.back(), 0.5f, 0.05f);
    scene.test.StepSeconds(0.3);
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(progress.back(), 1);
    EXPECT_FALSE(grid->isSmoothScrolling());
    // Row 40's top at the middle of the view.
    SceneObject* cell = grid->CellAt(200);
    ASSERT_NE(cell, nullptr);
    const auto area = view->GetWorldCorners();
    EXPECT_NEAR(RectTransform::Of(cell)->GetWorldCorners()[1].y, (area[0].y + area[1].y) / 2, 1e-3f);
    // The binding notice comes from the grid, apart from the fill callback that sets the other
    // field.
    EXPECT_EQ(cell->GetComponent<LevelCell>()->bound, 200);
    ExpectCellsConsistent();

    ASSERT_TRUE(grid->SmoothScrollTo(0, 1, 0, 0));
    // The override replaces the running one-second glide with one of 0.1 seconds. After 0.2
    // seconds the old glide would be only part of the way, so being at the top proves the new one
    // took over.
    EXPECT_TRUE(grid->SmoothScrollTo(0, 0.1f, 0, 0, nullptr, true));
    scene.test.StepSeconds(0.2);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);
}

TEST_F(RecyclingGridViewTest, FewerItemsReleaseCellsAndShrinkTheContent) {
    grid->SetDataCount(7);
    scene.test.StepFrames(1);
    // Seven items make two rows, 420 high in all, which fit in the view together, so all of them
    // are alive.
    EXPECT_EQ(grid->aliveCellCount(), 7);
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 2 * 220 - 20);
    grid->SetDataCount(0);
    // No frame is stepped here: going down to zero items must release the cells within the call
    // itself.
    EXPECT_EQ(grid->aliveCellCount(), 0);
}
