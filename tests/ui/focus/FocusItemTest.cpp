/*
 * Checks how a focus item picks the next item for a direction, when it counts as available, and
 * how it is identified by its path. Get tries a blocked direction first, then an explicit
 * neighbour or neighbour list, and falls back to Search, which scores the candidates by closeness
 * and alignment. When nothing suits, Search returns null while Get returns the item itself. No
 * test here steps a frame: items are placed by hand and the candidate lists are passed in, so the
 * results depend only on the geometry and the flags set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "ui/effects/UIGrey.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusItemMulti.h"
#include "ui/focus/FocusItemWithExcept.h"
#include "ui/focus/FocusManager.h"

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using ui::focus::FocusDirType;
using ui::focus::FocusItem;
using ui::focus::FocusItemList;
using ui::focus::FocusRoot;

namespace {

// Items on a board outside any canvas, so world units are the board's own: positions and
// distances below are exact.
struct Board {
    // Declared first because members are initialised in order: the engine must exist before the
    // board's objects are created, and it is destroyed after the other members.
    testing_support::TestEngine test;
    RectTransform* board = Rect(nullptr, "Board", {0, 0});
    FocusRoot* root = board->sceneObject()->AddComponent<FocusRoot>();

    // Static, so it can serve the initialiser of board above and can also build objects that have
    // no focus root over them.
    static RectTransform* Rect(engine::Transform* parent, const std::string& name, Vector2 at) {
        auto* rect = RectTransform::Of(SceneObject::CreateWith<RectTransform>(name));
        // The false keeps the local placement instead of the world one, so the position set below
        // is relative to the parent.
        if (parent) rect->SetParent(parent, false);
        rect->SetSizeDelta({0.1f, 0.1f});
        rect->SetAnchoredPosition(at);
        return rect;
    }
    template <class Item = FocusItem>
    Item* Add(const std::string& name, Vector2 at, engine::Transform* parent = nullptr) {
        auto* item = Rect(parent ? parent : board, name, at)->sceneObject()->AddComponent<Item>();
        // No frame runs here to let the item look up its root, so the lookup is called by hand
        // once the item is in the hierarchy.
        item->FindRoot();
        return item;
    }
    // A parent of its own at the board's centre, so its items are no siblings of the board's.
    engine::Transform* Group(const std::string& name) { return Rect(board, name, {0, 0}); }
};

// Turns null into "none", so a failed comparison prints names instead of addresses and a missing
// result cannot crash the test.
std::string NameOf(const FocusItem* item) { return item ? item->sceneObject()->name() : "none"; }

FocusItemList List(std::initializer_list<FocusItem*> items) {
    FocusItemList list;
    for (FocusItem* item : items) list.emplace_back(item);
    return list;
}

TEST(FocusItemSearch, ScoresClosenessAlignmentAndStraightSiblings) {
    // Each row sets one sibling against one stranger to the right of the item. The third row in
    // numbers: (0.5, 0.1) is 0.51 away with an alignment of 0.98, so it scores about 1.96 + 0.98 =
    // 2.94 and loses to the stranger's 4 + 1 = 5.
    struct Layout {
        const char* what;
        Vector2 sibling;     // a candidate under the item's parent
        Vector2 stranger;    // a candidate under another parent
        const char* chosen;
    };
    const Layout layouts[] = {
        // 1/0.5 + 1 + 1500 beats 1/0.25 + 1.
        {"a straight sibling at 0.5 beats a nearer stranger", {0.5f, 0}, {0.25f, 0}, "sibling"},
        // At distance 1 the closeness is 1, not above 1.1: 2 loses to 1/0.5 + 1.
        {"a sibling at 1 gets no bonus", {1, 0}, {0.5f, 0}, "stranger"},
        // Off the straight line (dot below 0.99) there is no bonus either.
        {"a sibling off the line gets no bonus", {0.5f, 0.1f}, {0.25f, 0}, "stranger"},
    };
    for (const Layout& layout : layouts) {
        Board b;
        FocusItem* item = b.Add("item", {0, 0});
        FocusItem* sibling = b.Add("sibling", layout.sibling);
        // The group lies at the board's centre, so the stranger's position is still measured from
        // the item, but its parent differs and it cannot earn the sibling bonus.
        FocusItem* stranger = b.Add("stranger", layout.stranger, b.Group("other"));
        // The item itself is on the list, and the stranger stands before the sibling, so a sibling
        // that wins does so by its score and not by its place.
        const FocusItemList candidates = List({item, stranger, sibling});
        EXPECT_EQ(NameOf(item->Search(engine::Vector3::Right(), &candidates)), layout.chosen) << layout.what;
    }
}

TEST(FocusItemSearch, AChildStraightAheadGetsTheBonus) {
    Board b;
    FocusItem* item = b.Add("item", {0, 0});
    // Placed under the item itself, whose position is the origin, so the child is 0.5 away.
    // Without the bonus it would score 3 against the stranger's 5.
    FocusItem* child = b.Add("child", {0.5f, 0}, item->transform());
    FocusItem* stranger = b.Add("stranger", {0.25f, 0}, b.Group("other"));
    const FocusItemList candidates = List({stranger, child});
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &candidates), child);
}

TEST(FocusItemSearch, TheAlignmentMustPassDot) {
    // The alignment is the cosine of the angle to the direction: about 0.71 at 45 degrees and 0.17
    // at 80. The default threshold lies between the two, and lowering it to 0.1 lets the second
    // candidate in.
    Board b;
    FocusItem* item = b.Add("item", {0, 0});
    FocusItem* at45 = b.Add("at45", {1, 1});
    FocusItem* at80 = b.Add("at80", {0.1736f, 0.9848f});
    const FocusItemList only45 = List({at45});
    const FocusItemList only80 = List({at80});
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &only45), at45);
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &only80), nullptr);
    item->Dot = 0.1f;
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &only80), at80);
}

TEST(FocusItemSearch, EqualScoresKeepTheEarlierCandidate) {
    Board b;
    FocusItem* item = b.Add("item", {0, 0});
    // Mirrored positions give both candidates the same distance and the same alignment, so only
    // the order of the list can decide. A later candidate must score strictly higher to replace
    // the current best.
    FocusItem* above = b.Add("above", {1, 0.3f});
    FocusItem* below = b.Add("below", {1, -0.3f});
    const FocusItemList aboveFirst = List({above, below});
    const FocusItemList belowFirst = List({below, above});
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &aboveFirst), above);
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &belowFirst), below);
}

TEST(FocusItemSearch, RootWeightFavoursTheSameRoot) {
    Board b;
    FocusItem* item = b.Add("item", {0, 0});
    // The small offset hardly changes the scores: about 1 + 1 = 2 for this item and 2 + 1 = 3 for
    // the one under the other root. At distance 1 no sibling bonus can blur the comparison, so the
    // weight of 10 alone turns the result.
    FocusItem* sameRoot = b.Add("same", {1, 0.01f});
    auto* otherBoard = Board::Rect(nullptr, "OtherBoard", {0, 0});
    otherBoard->sceneObject()->AddComponent<FocusRoot>();
    FocusItem* otherRoot = b.Add("other", {0.5f, 0.01f}, otherBoard);
    const FocusItemList candidates = List({otherRoot, sameRoot});
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &candidates), otherRoot);
    item->RootWeight = 10;
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &candidates), sameRoot);
}

TEST(FocusItemSearch, NoDirectionAndCoincidentCandidatesFindNothing) {
    testing_support::LogCapture log;
    Board b;
    FocusItem* item = b.Add("item", {0, 0});
    FocusItem* right = b.Add("right", {1, 0});
    FocusItem* onTop = b.Add("onTop", {0, 0});
    const FocusItemList candidates = List({onTop, right});
    EXPECT_EQ(item->Search(engine::Vector3::Zero(), &candidates), nullptr);
    // The value 7 names no direction, so Get falls back to the item itself although a candidate
    // lies on its right.
    EXPECT_EQ(item->Get(static_cast<FocusDirType>(7), &candidates), item);

    // With every alignment allowed, the candidate at the very same spot is skipped with an error.
    item->Dot = -2;
    const FocusItemList coincident = List({onTop});
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &coincident), nullptr);
    EXPECT_TRUE(log.Contains("找到完全重合的点，跳过onTop", engine::LogLevel::Error));
    EXPECT_EQ(item->Search(engine::Vector3::Right(), &candidates), right);
}

// Every case starts from an available item and makes one change that must hide it. The IgnoreAlpha
// flag then brings back only the two cases that rest on transparency, the image's own and the
// canvas group's; the other reasons still hold.
TEST(FocusItemActive, EveryReasonToBeUnavailable) {
    struct Case {
        const char* what;
        std::function<void(FocusItem&, engine::Image&)> change;
        bool activeIgnoringAlpha;
    };
    const std::vector<Case> cases = {
        {"greyed", [](FocusItem&, engine::Image& image) { ui::UIGrey::SetGreyMaterail(image, true); }, false},
        {"no raycast target", [](FocusItem&, engine::Image& image) { image.SetRaycastTarget(false); }, false},
        {"transparent image", [](FocusItem&, engine::Image& image) { image.SetColor({1, 1, 1, 0}); }, true},
        {"canvas group at 0",
         [](FocusItem& item, engine::Image&) { item.sceneObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0); },
         true},
        {"inactive object", [](FocusItem& item, engine::Image&) { item.sceneObject()->SetActive(false); }, false},
        {"disabled item", [](FocusItem& item, engine::Image&) { item.SetEnabled(false); }, false},
        {"flag cleared", [](FocusItem& item, engine::Image&) { item.SetIsActive(false); }, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new board, because the changes are not undone.
        Board b;
        FocusItem* item = b.Add("item", {0, 0});
        auto* image = item->sceneObject()->AddComponent<engine::Image>();
        EXPECT_TRUE(item->IsActive()) << c.what;
        c.change(*item, *image);
        EXPECT_FALSE(item->IsActive()) << c.what;
        item->IgnoreAlpha = true;
        EXPECT_EQ(item->IsActive(), c.activeIgnoringAlpha) << c.what;
    }
}

// How each way of leaving (or staying on) an item treats its first-focus mark, for every kind.
template <class Kind>
void CheckTheMark() {
    // Three items are enough: right and up can be found by the search, while nothing lies to the
    // left or below. The mark is placed again with HoldFirst before each step that is expected to
    // clear it, otherwise the check would pass on an item that had already lost it.
    Board b;
    auto* item = b.Add<Kind>("item", {0, 0});
    FocusItem* right = b.Add("right", {1, 0});
    FocusItem* up = b.Add("up", {0, 1});
    const FocusItemList candidates = List({item, right, up});
    item->TraceFirstFocus = true;
    ui::focus::FocusManager* manager = ui::focus::FocusManager::Ins();

    // With TraceFirstFocus set, the click also stores the item's path in the manager, so the mark
    // exists both as a flag on the item and as an entry there.
    item->DoPointerClick();
    EXPECT_TRUE(manager->ContainsFirstFocus(item->EncodeString()));
    // A candidate does lie on the right, so getting the item back shows that the block is tested
    // before the search.
    item->DisableRight = true;
    EXPECT_EQ(item->Get(FocusDirType::Right, &candidates), item);
    EXPECT_TRUE(item->FirstFocus) << "a blocked direction keeps the mark";

    // The neighbour stands above the item, where a search to the left could not find it, so the
    // result can only come from the explicit link.
    item->Left = up;
    EXPECT_EQ(item->Get(FocusDirType::Left, &candidates), up);
    EXPECT_FALSE(item->FirstFocus) << "an explicit neighbour clears it";
    EXPECT_FALSE(manager->ContainsFirstFocus(item->EncodeString()));

    item->HoldFirst();
    EXPECT_EQ(item->Get(FocusDirType::Up, &candidates), up);
    EXPECT_FALSE(item->FirstFocus) << "the search clears it";

    item->HoldFirst();
    EXPECT_EQ(item->Get(FocusDirType::Down, &candidates), item);
    EXPECT_FALSE(item->FirstFocus) << "a search that finds nothing clears it too";
    // A null list is allowed and counts as having no candidates.
    EXPECT_EQ(item->Get(FocusDirType::Down, nullptr), item);
}

TEST(FocusItemGet, TheFirstFocusMarkOfEveryKind) {
    CheckTheMark<FocusItem>();
    CheckTheMark<ui::focus::FocusItemMulti>();
    CheckTheMark<ui::focus::FocusItemWithExcept>();
}

TEST(FocusItemGet, AnInactiveExplicitNeighbourLeavesItToTheSearch) {
    Board b;
    FocusItem* item = b.Add("item", {0, 0});
    FocusItem* linked = b.Add("linked", {0, 1});
    FocusItem* right = b.Add("right", {1, 0});
    // The linked item is on the candidate list as well, but it lies straight up and is inactive,
    // so the search to the right passes over it.
    linked->SetIsActive(false);
    item->Right = linked;
    const FocusItemList candidates = List({linked, right});
    EXPECT_EQ(item->Get(FocusDirType::Right, &candidates), right);
}

TEST(FocusItemGet, NeighbourListsComeBeforeTheSearch) {
    Board b;
    auto* item = b.Add<ui::focus::FocusItemMulti>("item", {0, 0});
    FocusItem* near = b.Add("near", {0.5f, 0});
    FocusItem* hidden = b.Add("hidden", {3, 3});
    FocusItem* far = b.Add("far", {3, -3});
    hidden->SetIsActive(false);
    // The list is walked in order and the first active entry wins: hidden is skipped and far is
    // taken, although near would score better in a search.
    item->Rights = List({hidden, far});
    const FocusItemList candidates = List({near, hidden, far});
    EXPECT_EQ(item->Get(FocusDirType::Right, &candidates), far);
    far->SetIsActive(false);
    EXPECT_EQ(item->Get(FocusDirType::Right, &candidates), near) << "no one on the list: the search decides";
}

TEST(FocusItemGet, ExcludedItemsAreNeverSearched) {
    Board b;
    auto* item = b.Add<ui::focus::FocusItemWithExcept>("item", {0, 0});
    FocusItem* left = b.Add("left", {-1, 0});
    // The exclusion applies to the search alone. The only item on the left is taken out, so Get
    // finds nothing and stays on the item until the explicit link is set.
    item->LeftExcept = List({left});
    const FocusItemList candidates = List({item, left});
    EXPECT_EQ(item->Get(FocusDirType::Left, &candidates), item);
    item->Left = left;
    EXPECT_EQ(item->Get(FocusDirType::Left, &candidates), left) << "an explicit neighbour may be excluded";
}

TEST(FocusItemPath, RootGrandparentParentAndItem) {
    Board b;
    engine::Transform* rows = Board::Rect(b.board, "Rows", {0, 0});
    engine::Transform* row = Board::Rect(rows, "Row1", {0, 0});
    // The path joins the names of the root, the grandparent, the parent and the item without
    // separators, so items that agree in all four share one path.
    FocusItem* play = b.Add("Play", {0, 0}, row);
    EXPECT_EQ(play->EncodeString(), "BoardRowsRow1Play");

    // Without a root, a grandparent or a parent the missing parts are empty.
    auto* alone = Board::Rect(nullptr, "Alone", {0, 0})->sceneObject()->AddComponent<FocusItem>();
    EXPECT_EQ(alone->EncodeString(), "Alone");
    auto* top = Board::Rect(nullptr, "Top", {0, 0});
    // The parent Top has no parent of its own and there is no focus root, so only two of the four
    // parts are filled.
    auto* under = Board::Rect(top, "Under", {0, 0})->sceneObject()->AddComponent<FocusItem>();
    EXPECT_EQ(under->EncodeString(), "TopUnder");
}

}  // namespace
