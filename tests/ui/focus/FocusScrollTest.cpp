/*
 * Drives scroll views, a focus pointer and a recycling grid through the focus system and checks
 * where things end up. The scenes extend FocusScene: keys move the focus, stepped frames let the
 * focused entry shift its content or the pointer glide, and the tests then read positions back.
 * Some tests skip the keys and call UpdatePos or Search directly to check the geometry alone.
 * Components get at least one frame, through Settle or StepFrames, before their state is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/focus/FocusScene.h"
#include "ui/focus/FocusFinger.h"
#include "ui/focus/FocusOSAItem.h"
#include "ui/focus/FocusScrollViewButton.h"
#include "ui/focus/FocusScrollViewItem.h"

using engine::KeyCode;
using engine::RectTransform;
using engine::Vector2;
using focus_test::FocusScene;
using ui::focus::FocusItem;
using ui::focus::FocusItemList;
using ui::focus::FocusScrollViewButton;
using ui::focus::FocusScrollViewItem;
using ui_test::AddRect;

namespace {

// A 1000 × 600 scroll view whose content hangs from its top edge (view and content pivots both
// at the top centre), and entries placed in the content by their centre.
struct ScrollScene : FocusScene {
    ui::focus::FocusRoot* screen = AddRoot("Screen");
    RectTransform* view = AddRect(screen->transform(), "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1}, {0, 300},
                                  {1000, 600});
    // With both pivots at the top centre the content rests at local (0, 0), and its y is the
    // distance it has been scrolled up. The view shows content y from 0 down to -600.
    RectTransform* content = AddRect(view, "content", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1000, 2000});
    engine::ScrollRect* scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();

    explicit ScrollScene(bool horizontal = false, bool vertical = true) {
        scroll->SetContent(content);
        scroll->SetDirections(horizontal, vertical);
        // Unrestricted movement keeps the scroll view's own limits out of the positions that the
        // tests measure.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    }

    FocusScrollViewButton* Entry(const std::string& name, Vector2 centre, Vector2 size = {300, 200},
                                 RectTransform* parent = nullptr) {
        // The anchor is the parent's top centre and the pivot the entry's middle, so a 200-high
        // entry at y -100 reaches from 0 to -200.
        RectTransform* entry =
            AddRect(parent ? parent : content, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, centre, size);
        entry->sceneObject()->AddComponent<engine::Image>();
        entry->sceneObject()->AddComponent<FocusScrollViewItem>();
        return entry->sceneObject()->AddComponent<FocusScrollViewButton>();
    }
    [[nodiscard]] Vector2 ContentAt() const { return content->localPosition().ToVector2(); }
};

TEST(FocusScrollView, AnEntryHalfBelowTheViewIsGlidedUpAndHeldWhileFocused) {
    ScrollScene scene;
    scene.Entry("top", {0, -100});
    FocusScrollViewButton* low = scene.Entry("low", {0, -600});  // bottom edge 100 below the view's
    scene.Settle();
    ASSERT_EQ(scene.Focused(), "top");
    EXPECT_EQ(scene.ContentAt(), (Vector2{0, 0})) << "a visible entry moves nothing";

    scene.Key(KeyCode::DownArrow);
    ASSERT_EQ(scene.Focused(), "low");
    scene.test.StepFrames(3);
    // Bounds on both sides after three frames: the content has left 0 but has not jumped straight
    // to 100.
    EXPECT_GT(scene.ContentAt().y, 20);
    EXPECT_LT(scene.ContentAt().y, 99) << "it glides";
    scene.test.StepSeconds(1);
    EXPECT_NEAR(scene.ContentAt().y, 100, 0.5f);
    // Moved by hand to 40, the content leaves the entry's bottom 60 below the view. The focused
    // entry has to bring it back to 100 without another key.
    scene.content->SetLocalPosition({0, 40, 0});
    scene.test.StepSeconds(1);
    EXPECT_NEAR(scene.ContentAt().y, 100, 0.5f) << "held while focused";

    scene.Key(KeyCode::UpArrow);
    // Losing the focus ends the hold at once; otherwise low would go on pulling the content to 100
    // against the entry above.
    EXPECT_FALSE(low->mItem->IsCanMove());
    scene.test.StepSeconds(1);
    // With the content at 100, the top edge of "top" is 100 above the view, so the content returns
    // to 0.
    EXPECT_NEAR(scene.ContentAt().y, 0, 0.5f) << "the entry above brings the content back down";
}

TEST(FocusScrollView, OnlyTheScrollingAxesAndTheLeftEdgeOfAWideEntryAreCorrected) {
    ScrollScene scene(true, false);
    // The entry spans -600 to 600 in a view of -500 to 500, so both sides are 100 out. Showing the
    // left edge takes +100, showing the right one -100. Its bottom at -700 is also outside the
    // view, but that axis does not scroll.
    FocusScrollViewButton* wide = scene.Entry("wide", {0, -600}, {1200, 200});
    scene.test.StepFrames(1);
    FocusScrollViewItem* entry = wide->mItem.Get();
    ASSERT_NE(entry, nullptr);
    entry->UpdatePos();
    EXPECT_FLOAT_EQ(entry->offsetX, 100) << "the left edge, 100 out, wins over the right";
    EXPECT_FLOAT_EQ(entry->offsetY, 0) << "no vertical scrolling";
    EXPECT_TRUE(entry->IsCanMove());
}

TEST(FocusScrollView, ARowContainerShiftsTheEntriesEdges) {
    ScrollScene scene;
    // The row's top left corner is at (-500, -500) in the content. The cell's centre is on the
    // row's top edge, so its own edges are 100, -100 and, on the left, -150. Adding the corner
    // gives the expected -400, -600 and -650.
    RectTransform* row = AddRect(scene.content, "row", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -500}, {1000, 200});
    row->sceneObject()->AddComponent<ui::focus::FocusScrollViewFix>();
    // Placed in the row at its top: 500 down in the content, the entry's bottom 100 below the view.
    FocusScrollViewButton* cell = scene.Entry("cell", {0, 0}, {300, 200}, row);
    scene.test.StepFrames(1);
    FocusScrollViewItem* entry = cell->mItem.Get();
    EXPECT_FLOAT_EQ(entry->TopY(), -400);
    EXPECT_FLOAT_EQ(entry->BottomY(), -600);
    EXPECT_FLOAT_EQ(entry->LeftX(), -650);
    // The view ends at -600, exactly where the shifted bottom edge is, so no vertical correction
    // is due.
    entry->UpdatePos();
    EXPECT_FLOAT_EQ(entry->offsetY, 0) << "inside the view once shifted by the row's top edge";
}

TEST(FocusScrollView, ButtonsOfOneListPreferTheirRowsStraightAhead) {
    // Created before the search that logs, so that the error is captured.
    testing_support::LogCapture log;
    ScrollScene scene;
    FocusScrollViewButton* from = scene.Entry("from", {0, -100});
    FocusScrollViewButton* below = scene.Entry("below", {0, -700});
    // A plain item nearer, slightly off the line.
    FocusItem* plain = scene.AddButton(scene.screen, "plain", {60, 0});
    // The world position set here replaces the canvas position given to AddButton and is relative
    // to from, which keeps plain close by and a little to the right.
    plain->transform()->SetPosition(from->transform()->position() + engine::Vector3{0.2f, -1.5f, 0});
    scene.test.StepFrames(1);
    const FocusItemList candidates{below, plain};
    // The farther entry wins because both ends belong to the list and it lies straight ahead.
    EXPECT_EQ(from->Search(engine::Vector3::Down(), &candidates), below);

    // Without its item, below no longer counts as an entry of the list. The search reports it by
    // name and falls back to plain.
    below->mItem = nullptr;
    EXPECT_EQ(from->Search(engine::Vector3::Down(), &candidates), plain);
    EXPECT_TRUE(log.Contains("FocusScrollViewButton : below ViewItem is NULL", engine::LogLevel::Error));
}

TEST(FocusScrollView, TheSearchTakesOnlyCandidatesWithinSixtyThreeDegrees) {
    ScrollScene scene;
    FocusScrollViewButton* from = scene.Entry("from", {0, -100});
    // Both entries are 100 lower than from, so the sideways offset is 100 times the tangent of the
    // angle from straight down: 1.7320508 for 60 degrees and 2.1445069 for 65.
    FocusScrollViewButton* at60 = scene.Entry("at60", {100 * 1.7320508f, -200});
    FocusScrollViewButton* at65 = scene.Entry("at65", {-100 * 2.1445069f, -200});
    scene.test.StepFrames(1);
    // Each list holds a single candidate, so a null result means that it was refused, not that a
    // better one was found.
    const FocusItemList only60{at60};
    const FocusItemList only65{at65};
    EXPECT_EQ(from->Search(engine::Vector3::Down(), &only60), at60);
    EXPECT_EQ(from->Search(engine::Vector3::Down(), &only65), nullptr);
}

TEST(FocusFinger, JumpsOnReEvaluationAndGlidesAQuarterAFrameOnKeys) {
    FocusScene scene;
    ui::focus::FocusRoot* screen = scene.AddRoot("Screen");
    FocusItem* left = scene.AddButton(screen, "left", {-300, 0});
    FocusItem* right = scene.AddButton(screen, "right", {300, 0});
    RectTransform* pointer = AddRect(scene.root(), "finger", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 600},
                                     {80, 80});
    auto* finger = pointer->sceneObject()->AddComponent<FocusFinger>();
    finger->traContent = pointer;
    scene.Settle();
    const auto distanceTo = [&](FocusItem* item) {
        // Both positions are in world space; dropping z leaves the distance in the plane of the
        // screen.
        return (item->GetFocusPos(false) - pointer->position()).ToVector2().Magnitude();
    };
    EXPECT_NEAR(distanceTo(left), 0, 1e-4f) << "jumped";
    EXPECT_TRUE(left->UseLerpEffect) << "set again after the jump";

    // The key is injected directly and frames are stepped one at a time, because the last check
    // compares two neighbouring frames.
    scene.input.Inject(engine::InputEvent::KeyDown(KeyCode::RightArrow));
    scene.test.StepFrames(1);
    ASSERT_EQ(scene.Focused(), "right");
    scene.test.StepFrames(1);
    const float before = distanceTo(right);
    ASSERT_GT(before, 0.1f);
    scene.test.StepFrames(1);
    // A quarter of the remaining distance goes each frame, so 400 left becomes 300 and then 225.
    EXPECT_NEAR(distanceTo(right), before * 0.75f, before * 0.01f);
}

// A grid of 400 cells, 5 to a row, in a 1100 × 1100 view; each cell carries a grid focus item.
struct GridScene : FocusScene {
    engine::RecyclingGridView* grid = nullptr;
    RectTransform* view = nullptr;

    GridScene() {
        ui::focus::FocusRoot* screen = AddRoot("Levels");
        view = AddRect(screen->transform(), "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 1100});
        view->sceneObject()->AddComponent<engine::Graphic>();
        RectTransform* content = AddRect(view, "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetDirections(false, true);
        engine::SceneObject* cell = engine::SceneObject::CreateWith<RectTransform>("Cell");
        cell->AddComponent<engine::Image>();
        cell->AddComponent<FocusOSAItem>();
        // The template is inactive so that it is neither drawn nor focused itself; only the grid's
        // cells are.
        cell->SetActive(false);
        grid = view->sceneObject()->AddComponent<engine::RecyclingGridView>();
        grid->SetScrollRect(scroll);
        grid->SetCellTemplate(cell);
        // Five cells and four gaps take 5 * 200 + 4 * 20 = 1080 of the 1100 width, and rows are
        // 220 apart.
        grid->SetLayout({.cellSize = {200, 200}, .spacing = {20, 20}, .columns = 5, .padding = {}, .margin = 100});
        grid->SetDataCount(400);
        // Settling comes last, since there is no cell to take the focus until the data count is
        // set.
        Settle();
    }
    [[nodiscard]] FocusOSAItem* CellItem(int index) const {
        // The grid has cells only for part of its data, so an index without one gives null.
        engine::SceneObject* cell = grid->CellAt(index);
        return cell ? cell->GetComponent<FocusOSAItem>() : nullptr;
    }
};

TEST(FocusOSAItem, CellsKnowTheirIndexAndAFocusedOneIsBroughtToTheMiddle) {
    GridScene scene;
    ASSERT_NE(scene.CellItem(7), nullptr);
    EXPECT_EQ(scene.CellItem(7)->index, 7);
    // Every cell bears the template's name, so this shows only that some cell has the focus; the
    // index identifies it later.
    EXPECT_EQ(scene.Focused(), "Cell");

    // Down through the rows: the grid follows, so the focused cell's top settles at the middle.
    for (int row = 0; row < 8; ++row) {
        scene.Key(KeyCode::DownArrow);
        // Gives the grid time to follow before the next key, so that the next row has a cell to
        // move to.
        scene.test.StepSeconds(0.3);
    }
    auto* focused = dynamic_cast<FocusOSAItem*>(scene.manager->CurrentFocusItem.Get());
    ASSERT_NE(focused, nullptr);
    // Eight rows of five cells below index 0.
    EXPECT_EQ(focused->index, 40);
    const auto cell = RectTransform::Of(focused)->GetWorldCorners();
    const auto area = scene.view->GetWorldCorners();
    // Corner 0 is the bottom left and corner 1 the top left. Row 8 starts 8 * 220 = 1760 down and
    // the middle is 550 below the view's top, so the content ends up scrolled by about 1210.
    const float middle = (area[0].y + area[1].y) / 2;
    EXPECT_NEAR(cell[1].y, middle, (area[1].y - area[0].y) * 0.01f);
}

}  // namespace
