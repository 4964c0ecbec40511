/*
 * Tries out the pickups, the bomb, the paid tools, revival and the buttons on a Classic grid that
 * each test lays out itself. The fixture clears the grid once the launcher is waiting, so cells
 * can be placed in known slots and hit directly without firing a volley. Effects are then read
 * from cell numbers, the diamond balance, the recorded toasts and the analytics log. Tools that
 * act with a delay need game time stepped before their result can be checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputEvent.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/play/Bomb.h"
#include "game/play/Cell.h"
#include "game/core/ClientCalls.h"
#include "game/run/RunDialogs.h"
#include "game/run/Utils.h"
#include "tests/client/HostAnalytics.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/TextTables.h"

using run_test::CountOf;
using run_test::RunFixture;

namespace {

// A Classic run after its first turn step, with an empty grid for the test's own cells; records
// toasts; the analytics are the desktop host's log.
struct ToolsTest : ::testing::Test {
    // The run is a member, so its scene is complete before this body runs. The toast hook has to
    // come after it and is taken back by the fixture's destructor.
    ToolsTest() {
        run.ClearToEmptyGrid();
        Game::ClientCalls::ShowTip = [this](const std::string& text) { tips.push_back(text); };
    }
    [[nodiscard]] static std::vector<std::string> Stats() { return client_test::HostAnalytics(); }
    Game::BaseCell* Square(int row, int column, int value = 5) { return run.Place("Prefabs/Square", row, column, value); }
    Game::Ball* AnyBall() { return run.player->balls.front().Get(); }
    [[nodiscard]] int SpendRecords() const {
        int count = 0;
        // Searching backwards from position 0 can match only at the start of a line, so this
        // counts the lines that begin with the text.
        for (const auto& line : Stats()) count += line.rfind("钻石的数量统计", 0) == 0;
        return count;
    }
    // Injects a press and a release at the screen position of a world point. Each gets its own
    // frame, so the game sees the button held down before it is let go.
    void Tap(engine::Vector3 world) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
        run.input.Inject(engine::InputEvent::MouseDown(at.x, at.y));
        run.test.StepFrames(1);
        run.input.Inject(engine::InputEvent::MouseUp(at.x, at.y));
        run.test.StepFrames(1);
    }

    RunFixture run{::GameType::Classic};
    testing_support::TextTables texts{framework::localization::LanguageEnum::en};
    std::vector<std::string> tips;
};

using Ref = engine::Ref<Game::BaseCell>;

}  // namespace

TEST_F(ToolsTest, AnAddBallPickupDropsItsBallsWhichJoinAtTheNextTurnStep) {
    Game::BaseCell* pickup = run.Place("Prefabs/AddBall", 3, 2, 3);
    const size_t before = run.player->balls.size();
    pickup->BallHit(AnyBall());
    EXPECT_EQ(run.manager->BallToAddCount(), 3);
    EXPECT_EQ(run.manager->DropBalls().size(), 3u);
    EXPECT_TRUE(run.manager->Cells().empty());
    // Called directly because no volley was fired whose last ball could end the turn. The three
    // dropped balls are counted at once but join the launcher only in the turn step that follows.
    run.manager->OnTurnEnded();
    ASSERT_TRUE(run.StepUntilAiming());
    EXPECT_EQ(run.player->balls.size(), before + 3);
    EXPECT_EQ(run.manager->BallToAddCount(), 0);
}

TEST_F(ToolsTest, ADiamondPickupCreditsOneDiamond) {
    run.Place("Prefabs/AddDiamond", 2, 2)->BallHit(AnyBall());
    EXPECT_EQ(Game::Utils::GetDiamonds(), 1);
    EXPECT_TRUE(run.manager->Cells().empty());
}

// Row effects reach the lowest placed row too (row 8, below the visible row count).
TEST_F(ToolsTest, ARowPickupHitsItsRowOncePerBallAndGoesAtTheEndOfTheTurn) {
    const Ref left(Square(8, 0, 5));
    const Ref right(Square(8, 6, 3));
    const Ref other(Square(7, 3, 5));
    Game::BaseCell* row = run.Place("Prefabs/ClearRow", 8, 3);
    // Four hits take the left brick from 5 to 1 and break the right one on the third, so the
    // fourth meets an empty slot. The pickup itself survives them all and is queued for removal
    // just once.
    for (int i = 0; i < 4; ++i) row->BallHit(AnyBall());
    EXPECT_EQ(CountOf(*left), 1);
    EXPECT_FALSE(right) << "3 hits break a brick of 3";
    EXPECT_EQ(CountOf(*other), 5);
    EXPECT_EQ(run.manager->DelayDestoryCells().size(), 1u);
    const Ref rowRef(row);
    // A hit without a ball stands for one caused by another effect, and it must leave the row
    // alone.
    row->BallHit(nullptr);
    EXPECT_EQ(CountOf(*left), 1) << "an effect never sets off a row pickup";
    run.manager->DestroyDelayCellList();
    EXPECT_FALSE(rowRef);
}

// The column's bricks sit far apart, in rows 1 and 8, and each loses one, from 4 to 3. The brick
// in the next column shows that the effect does not spread sideways.
TEST_F(ToolsTest, AColumnPickupHitsItsWholeColumn) {
    const Ref top(Square(1, 2, 4));
    const Ref bottom(Square(8, 2, 4));
    const Ref beside(Square(5, 3, 4));
    run.Place("Prefabs/ClearColumn", 4, 2)->BallHit(AnyBall());
    EXPECT_EQ(CountOf(*top), 3);
    EXPECT_EQ(CountOf(*bottom), 3);
    EXPECT_EQ(CountOf(*beside), 4);
}

TEST_F(ToolsTest, ADiagonalPickupReadsBothDiagonalsFromTheSlotTable) {
    // Fills nine rows of seven, leaving just the pickup's own slot free, so every slot the
    // diagonals can reach holds a cell.
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 7; ++column)
            if (row != 2 || column != 3) Square(row, column, 9);
    Game::BaseCell* cross = run.manager->CreatBrick(2, 3, engine::Resources::LoadTemplate("Prefabs/XBreaker"), 0);
    const auto hit = run.manager->GetXCells(*cross);
    ASSERT_TRUE(hit);
    std::string slots;
    for (const auto& cell : *hit) slots += std::to_string(cell->RowIndex) + std::to_string(cell->ColumnIndex) + " ";
    // Each pair lies as many columns away from column 3 as its row lies from row 2: row 0 gives 3
    // - 2 = 1 and 3 + 2 = 5, row 5 gives 0 and 6. A row further down would need column -1 or 7, so
    // the list ends there, and the pickup's own slot is not in it.
    EXPECT_EQ(slots, "01 05 12 14 32 34 41 45 50 56 ");
    Game::BaseCell* low = run.manager->CreatBrick(6, 3, engine::Resources::LoadTemplate("Prefabs/XBreaker"), 0);
    slots.clear();
    const auto lowHit = run.manager->GetXCells(*low);
    ASSERT_TRUE(lowHit);
    // Row 8 is two below row 6, so the columns are 3 - 2 = 1 and 3 + 2 = 5.
    for (const auto& cell : *lowHit)
        if (cell->RowIndex == 8) slots += std::to_string(cell->ColumnIndex) + " ";
    EXPECT_EQ(slots, "1 5 ") << "the lowest placed row is reached";
}

// The first bomb in slot 0,0 reaches only the three slots around it. The second in 1,1 reaches 0,2
// and 2,2, so losing those proves the chain, while 3,3 is out of reach of both. The high numbers
// show that a blast destroys a brick instead of counting it down. As the two bombs are neighbours,
// one that could go off twice would send the chain back and forth.
TEST_F(ToolsTest, ABombBreaksItsNeighboursAndSetsOffABombOnce) {
    Game::BaseCell* corner = run.Place("Prefabs/Bomb", 0, 0, 1);
    const Ref right(Square(0, 1, 40));
    const Ref below(Square(1, 0, 40));
    const Ref second(run.Place("Prefabs/Bomb", 1, 1, 30));
    const Ref farRight(Square(0, 2, 40));
    const Ref farBelow(Square(2, 2, 40));
    const Ref untouched(Square(3, 3, 40));
    corner->BallHit(AnyBall());
    EXPECT_FALSE(right);
    EXPECT_FALSE(below);
    EXPECT_FALSE(second) << "the neighbouring bomb goes off";
    EXPECT_FALSE(farRight) << "and breaks its own neighbours";
    EXPECT_FALSE(farBelow);
    EXPECT_TRUE(untouched);
    EXPECT_EQ(run.manager->Cells().size(), 1u);
}

TEST_F(ToolsTest, TheHammerChargesOncePerBlowAndBreaksTheBrickThroughTheTouchInput) {
    // Enough for two blows at 100 each. When the second tap leaves the balance at 150, it is
    // therefore the running blow that blocks it and not a lack of diamonds.
    engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_Diamonds, 250);
    const Ref brick(Square(3, 3, 50));
    run.manager->UsingHarmerClick();
    EXPECT_TRUE(run.manager->isUsingHarmer);
    Tap(brick->transform()->position());
    EXPECT_EQ(Game::Utils::GetDiamonds(), 150);
    EXPECT_EQ(run.player->volleyState(), Game::VolleyState::Aiming) << "the tap started no aim";
    Tap(brick->transform()->position());
    EXPECT_EQ(Game::Utils::GetDiamonds(), 150) << "a second tap during the blow neither charges nor strikes";
    EXPECT_TRUE(brick);
    // The brick is still there right after the taps and goes only when the blow lands, so time has
    // to pass before the check.
    run.test.StepSeconds(0.7);
    EXPECT_FALSE(brick);
    EXPECT_FALSE(run.manager->isUsingHarmer);
    EXPECT_EQ(SpendRecords(), 1);
}

TEST_F(ToolsTest, TheEarthquakeReducesBricksByTen) {
    // Exactly the price: a balance equal to the cost is enough and ends at 0.
    engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_Diamonds, 100);
    const Ref small(Square(2, 1, 7));
    const Ref big(Square(2, 2, 25));
    const Ref pickup(run.Place("Prefabs/AddBall", 2, 3, 1));
    run.manager->earthShake();
    run.test.StepSeconds(0.3);
    // 7 is less than the 10 taken off, so this brick breaks, while 25 goes down to 15.
    EXPECT_FALSE(small);
    ASSERT_TRUE(big);
    EXPECT_EQ(CountOf(*big), 15);
    EXPECT_TRUE(pickup);
    EXPECT_EQ(Game::Utils::GetDiamonds(), 0);
}

TEST_F(ToolsTest, ClearingTheBottomRowRemovesTheLowestRowThatHoldsCells) {
    engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_Diamonds, 200);
    const Ref upper(Square(5, 1));
    const Ref lower(Square(6, 4));
    // Called with false, the clearing is paid for: 200 drops to 100 and one spending record is
    // written. Row 6 goes, and the bottom row index moves up to 5.
    run.manager->ReMoveBottomRowItems(false);
    EXPECT_FALSE(lower);
    EXPECT_TRUE(upper);
    EXPECT_EQ(run.manager->BottomRowIndex(), 5);
    EXPECT_EQ(Game::Utils::GetDiamonds(), 100);
    EXPECT_EQ(SpendRecords(), 1);
}

TEST_F(ToolsTest, ClearingTheLastRowEndsTheTurn) {
    engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_Diamonds, 100);
    run.manager->ClearAllCell();
    const int turn = run.manager->NTurn();
    const Ref only(Square(1, 1));
    EXPECT_EQ(run.manager->BottomRowIndex(), 1);
    run.manager->ReMoveBottomRowItems(false);
    EXPECT_FALSE(only);
    // The turn number goes up inside the call itself; no frame is stepped between the clearing and
    // this check.
    EXPECT_EQ(run.manager->NTurn(), turn + 1);
}

TEST_F(ToolsTest, With99DiamondsNoToolChangesAnything) {
    // One diamond short of the price, so each of the three tools has to refuse with a toast of its
    // own.
    engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_Diamonds, 99);
    const Ref brick(Square(6, 3, 7));
    run.manager->HarmDestoryOneCell(*brick);
    run.manager->earthShake();
    run.manager->ReMoveBottomRowItems(false);
    // Gives a delayed blow or shake time to land, so an effect that was started without payment
    // would show up in the checks below.
    run.test.StepSeconds(0.8);
    ASSERT_TRUE(brick);
    EXPECT_EQ(CountOf(*brick), 7);
    EXPECT_EQ(Game::Utils::GetDiamonds(), 99);
    EXPECT_EQ(tips, std::vector<std::string>(3, "Not enough diamonds"));
    EXPECT_TRUE(Stats().empty());
}

// A revival that empties the grid hands the aim back once: no turn ends, nothing is recorded as spent.
TEST_F(ToolsTest, ARevivalThatEmptiesTheGridEndsNoTurn) {
    Square(7, 3);
    int revivals = 0;
    Game::RunDialogs::RevivalDialog = [&](const Game::RunDialogs::Action& revive, const Game::RunDialogs::Action&) {
        ++revivals;
        // Revives from inside the handler, so the grid is cleared while the manager is still
        // dealing with the loss.
        revive();
    };
    int aims = 0;
    run.player->RecallAllBall(0.05f, nullptr);  // the turn ends; the next one moves the brick to row 8: lost
    run.test.StepSeconds(0.1);
    // Read after the volley has ended, so it already includes that turn end. Any later rise would
    // come from the revival.
    const int turn = run.manager->NTurn();
    bool wasAiming = false;
    for (int frame = 0; frame < 240; ++frame) {
        run.test.StepFrames(1);
        const bool aiming = run.player->volleyState() == Game::VolleyState::Aiming;
        // Counts the changes into aiming, not the frames spent in it; an aim handed back twice
        // would give 2.
        aims += aiming && !wasAiming;
        wasAiming = aiming;
    }
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(aims, 1);
    EXPECT_EQ(run.manager->NTurn(), turn);
    EXPECT_TRUE(run.manager->Cells().empty());
    EXPECT_EQ(run.manager->BottomRowIndex(), 0);
    for (const std::string& line : Stats())
        EXPECT_EQ(line.find("清除一行"), std::string::npos) << "a free clearing sends no tool analytics: " << line;
    EXPECT_EQ(SpendRecords(), 0);
    EXPECT_FALSE(Game::RunDialogs::Result());
    EXPECT_TRUE(run.player->volleyState() == Game::VolleyState::Aiming);
}

TEST_F(ToolsTest, GivingUpAClassicRunShowsTheResultAndNoFurtherAim) {
    // Row 7 is one step from losing, so the next turn step ends the run. No revival handler is set
    // here, and the run goes on to its result without one.
    Square(7, 3);
    run.player->RecallAllBall(0.05f, nullptr);
    run.test.StepSeconds(0.1);
    const int turn = run.manager->NTurn();
    EXPECT_EQ(run.PlayUntilOver(2), "run over: mode=Classic turn=" + std::to_string(turn));
    run.test.StepSeconds(1);
    EXPECT_NE(run.player->volleyState(), Game::VolleyState::Aiming);
}

TEST_F(ToolsTest, ThePauseButtonWaitsForTheRunToStartAndTheThemeFlips) {
    EXPECT_TRUE(run.manager->IsGameInited());
    run.manager->OnPauseBtnClick();
    EXPECT_EQ(Game::RunDialogs::Calls().back(), "pause dialog");
    run.manager->OnChangeThemeClick();
    EXPECT_FALSE(Game::Utils::GetGameTheme());
    // The whole log is compared, so each click must add exactly one line, in the order of the
    // clicks, and setting up the run must add none.
    EXPECT_EQ(Stats(), (std::vector<std::string>{"经典关卡界面 |暂停按钮=1", "经典关卡界面 |切换主题=1"}));
}
