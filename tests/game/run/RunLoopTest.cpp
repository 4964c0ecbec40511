/*
 * Plays runs through whole turns and checks how they are lost, won and scored in Classic, Level,
 * Hundred and Gravity. Some tests let the seeded auto player shoot, others break cells directly
 * and end the volley with EndVolley, which makes the number of broken bricks exact. Results are
 * read from the open dialogs or from the fixture, and every loop that waits is bounded by game
 * time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "screens/dialogs/OpenDialogs.h"
#include "screens/dialogs/RevivalDialog.h"
#include "tests/game/run/RunFixture.h"

using run_test::RunFixture;

namespace {

struct RunTrace {
    std::vector<std::string> turns;  // the grid at every aim
    std::string result;
    // Stays 0 when the revival dialog never opened.
    int lossTurn = 0;
    bool lostWithABrickAtTheFloor = false;
};

// Plays one seeded run up to its result dialog or for 3600 s of game time. In the second case the
// result is left empty, which the caller takes as a failure.
RunTrace PlayClassic(std::uint32_t seed) {
    RunFixture run(::GameType::Classic, seed);
    RunTrace trace;
    Game::AutoPlayer* shooter = run.StartAutoPlayer();
    bool wasAiming = false;
    const double end = run.test.clock().Now() + 3600;
    while (!screens::open_dialogs::ResultLine() && run.test.clock().Now() < end) {
        run.test.StepFrames(1);
        // The turn and the loss check are read while the dialog is still open, before closing it
        // moves the run on to its result. The auto player is switched off first so that it takes
        // no further shot.
        if (RevivalDialog* revival = screens::open_dialogs::Revival()) {
            trace.lossTurn = run.manager->NTurn();
            trace.lostWithABrickAtTheFloor = run.manager->CheckLoose();
            shooter->SetEnabled(false);
            revival->OnCloseClick();
            continue;
        }
        const bool aiming = run.player->volleyState() == Game::VolleyState::Aiming;
        // An aim lasts for many frames, so the grid is recorded only on the frame where aiming
        // begins. That gives one entry per turn.
        if (aiming && !wasAiming) trace.turns.push_back(run.GridText());
        wasAiming = aiming;
    }
    trace.result = screens::open_dialogs::ResultLine().value_or("");
    return trace;
}

}  // namespace

TEST(RunLoopTest, ASeededClassicRunPlaysToItsLossAndScoresTheTurnOfTheLoss) {
    const RunTrace first = PlayClassic(7);
    ASSERT_FALSE(first.result.empty()) << "the run did not end within an hour of game time";
    EXPECT_TRUE(first.lostWithABrickAtTheFloor);
    EXPECT_EQ(first.result, "run over: mode=Classic turn=" + std::to_string(first.lossTurn));
    // The turn of the loss never reaches an aim: a run lost in turn 12 must have recorded 11
    // grids.
    EXPECT_EQ(static_cast<int>(first.turns.size()), first.lossTurn - 1) << "one aim per turn survived";

    // A second run with the same seed must match in every recorded grid, so a stray source of
    // randomness shows even if both runs end in the same turn.
    const RunTrace second = PlayClassic(7);
    EXPECT_EQ(second.result, first.result);
    EXPECT_EQ(second.turns, first.turns);
}

namespace {

// Ends the launcher's turn at once, as the last ball coming home does.
void EndVolley(RunFixture& run) {
    // The wait is twice the recall time, so the volley is over when this returns.
    run.player->RecallAllBall(0.05f, nullptr);
    run.test.StepSeconds(0.1);
}

// Destroys every cell that can end the run, one after another, as the balls of one volley would.
int BreakEveryFailCapableCell(RunFixture& run) {
    // Collected first because breaking a brick changes the manager's own list, which must not
    // happen while it is being walked.
    std::vector<engine::Ref<Game::BaseCell>> bricks;
    for (const auto& cell : run.manager->Cells())
        if (cell && cell->isCellCanCauseFail) bricks.push_back(cell);
    // A reference turns empty if its brick went with an earlier one. Such a brick is skipped here
    // but is still part of the returned count.
    for (const auto& brick : bricks)
        if (brick) brick->OnDestroyedByBall(brick.Get());
    return static_cast<int>(bricks.size());
}

}  // namespace

TEST(RunLoopTest, ALevelIsPlacedFromRowOneAndWonWithItsScoreAndStars) {
    RunFixture run(::GameType::Level, 1, 1);
    ASSERT_TRUE(run.StepUntilAiming());
    // Level 1: three file rows, the top one in grid row 1; its two squares are worth 2 and 1.
    EXPECT_EQ(run.GridText(), "3,1:1 2,2:1 2,0:1 1,2:2 ");
    EXPECT_TRUE(run.manager->GenerateAll());
    const int turn = run.manager->NTurn();
    EXPECT_EQ(BreakEveryFailCapableCell(run), 2);
    // Within one volley the first brick is worth 10 and the second 20.
    EXPECT_EQ(run.manager->CurrentScores(), 10 + 20);
    EXPECT_EQ(run.manager->GetStars(), 3);  // thresholds 20/30/30
    EXPECT_EQ(run.PlayUntilOver(2), "level won: mode=Level level=1 stars=3");
    // No further turn starts under the result dialog.
    run.test.StepSeconds(2);
    EXPECT_NE(run.player->volleyState(), Game::VolleyState::Aiming);
    EXPECT_EQ(run.manager->NTurn(), turn);
    EXPECT_EQ(run.log.Count(engine::LogLevel::Error), 0);
}

TEST(RunLoopTest, LevelScoresRiseByTenPerBrickOfAVolleyAndStartAgainNextVolley) {
    RunFixture run(::GameType::Level, 1, 2);  // thresholds 70/130/180
    run.ClearToEmptyGrid();
    std::vector<Game::BaseCell*> squares;
    // Five bricks are placed and only four are broken, so one of them still stands at every score
    // check.
    for (int column = 0; column < 5; ++column) squares.push_back(run.Place("Prefabs/Square", 2, column, 3));
    for (int i = 0; i < 3; ++i) squares[static_cast<size_t>(i)]->OnDestroyedByBall(squares[static_cast<size_t>(i)]);
    // 10 + 20 + 30 = 60, which is 10 short of the first star.
    EXPECT_EQ(run.manager->CurrentScores(), 60);
    EXPECT_EQ(run.manager->GetStars(), 0);
    EndVolley(run);
    ASSERT_TRUE(run.StepUntilAiming());
    squares[3]->OnDestroyedByBall(squares[3]);
    // The new volley starts at 10 again, so 60 + 10 = 70; a chain carried over would have added
    // 40. Reaching a threshold exactly is enough for its star.
    EXPECT_EQ(run.manager->CurrentScores(), 70);
    EXPECT_EQ(run.manager->GetStars(), 1);
}

TEST(RunLoopTest, AHundredChainClearsOneLevelAndFailsTheNext) {
    RunFixture run(::GameType::Hundred, 5);
    ASSERT_TRUE(run.StepUntilAiming());
    EXPECT_EQ(run.manager->TotalPassLevel(), 1);
    const int first = BreakEveryFailCapableCell(run);
    ASSERT_GT(first, 0);
    // The sum of 10, 20, 30 and so on up to 10 * first: four bricks give 10 * 4 * 5 / 2 = 100.
    const int score = 10 * first * (first + 1) / 2;
    EXPECT_EQ(run.manager->CurrentScores(), score);
    // The balls come home, the level counts as cleared and the next one is drawn and placed.
    ASSERT_TRUE(run.StepUntilAiming());
    EXPECT_EQ(run.manager->TotalPassLevel(), 2);
    EXPECT_FALSE(run.manager->IsWin());
    EXPECT_FALSE(screens::open_dialogs::ResultLine());
    // Nothing of the second level has been broken, so ending this volley fails it. The score of
    // the first level is kept in the result.
    EndVolley(run);
    EXPECT_EQ(screens::open_dialogs::ResultLine(), "run over: mode=Hundred score=" + std::to_string(score));
    run.test.StepSeconds(1);
    EXPECT_NE(run.player->volleyState(), Game::VolleyState::Aiming);
}

TEST(RunLoopTest, GravityVolleysEndTheirTurnsAndRowsRise) {
    RunFixture run(::GameType::Gravity, 3);
    ASSERT_TRUE(run.StepUntilAiming());
    ASSERT_FALSE(run.manager->Cells().empty());
    // Held as a reference because the auto player may break this very cell; the height check below
    // is then left out.
    const engine::Ref<Game::BaseCell> watched = run.manager->Cells().front();
    const float startY = watched->transform()->position().y;
    run.StartAutoPlayer();
    const double end = run.test.clock().Now() + 120;
    // A result dialog also stops the loop, so a run that ends early fails the turn check instead
    // of using up the 120 s.
    while (run.manager->NTurn() < 4 && !screens::open_dialogs::ResultLine() && run.test.clock().Now() < end)
        run.test.StepFrames(1);
    EXPECT_GE(run.manager->NTurn(), 4);
    if (watched) {
        // Half a step of slack: more than 2.5 steps upwards means the third rise has at least
        // begun, without relying on an exact height.
        EXPECT_GT(watched->transform()->position().y, startY + run.manager->StepX() * 2.5f);
    }
}

TEST(RunLoopTest, TheLossAndDangerRaysAgreeWithTheGrid) {
    RunFixture run(::GameType::Classic);
    run.ClearToEmptyGrid();
    EXPECT_FALSE(run.manager->CheckLoose()) << "an empty grid is never lost";
    run.Place("Prefabs/Square", 0, 3);
    EXPECT_FALSE(run.manager->CheckLoose()) << "row 0 is never tested";
    // This brick stays in place for the rest of the test. It is low enough for the warning but not
    // for a loss, so the later loss comes from the brick in row 8 alone.
    run.Place("Prefabs/Square", 7, 3);
    EXPECT_FALSE(run.manager->CheckLoose());
    run.manager->CheckShowWaring();
    run.test.StepFrames(1);
    ASSERT_NE(engine::SceneObject::FindByName("Warning"), nullptr) << "row 7 is between one and two steps up";
    run.test.StepSeconds(1.7);
    EXPECT_EQ(engine::SceneObject::FindByName("Warning"), nullptr) << "gone after 1.6 s";
    run.Place("Prefabs/Square", 8, 1);
    EXPECT_TRUE(run.manager->CheckLoose()) << "row 8 is within one step of the floor";
}

TEST(RunLoopTest, TheWeightedDrawTakesTheFirstTemplateWhoseRunningSumExceedsIt) {
    // The running sums are 1, 2 and 4. A draw of 0.99 is below the first and 1.5 below the second;
    // 4.0 is exceeded by none of them and must still give the last index.
    const std::vector<float> weights{1, 1, 2};
    EXPECT_EQ(Game::GameManager::PickWeighted(weights, 0.99f), 0);
    EXPECT_EQ(Game::GameManager::PickWeighted(weights, 1.5f), 1);
    EXPECT_EQ(Game::GameManager::PickWeighted(weights, 4.0f), 2);
}

TEST(RunLoopTest, AClassicRowHoldsOneAddBallPickupAndNumbersFromTheCurrentRange) {
    // Several seeds, since a single draw could meet the limits by luck.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        RunFixture run(::GameType::Classic, seed);
        ASSERT_TRUE(run.StepUntilAiming());
        int pickups = 0;
        for (const auto& cell : run.manager->Cells()) {
            EXPECT_EQ(cell->RowIndex, 1);
            // Kinds that are neither pickups nor hitable may appear in the row too, and only their
            // row index is checked.
            if (cell->type == Game::CellType::AddBall) {
                ++pickups;
                EXPECT_EQ(run_test::CountOf(*cell), 1);
            } else if (Game::IsHitableKind(cell->type)) {
                EXPECT_GE(run_test::CountOf(*cell), 1);
                EXPECT_LE(run_test::CountOf(*cell), 2) << "the first row draws from 1 to 2";
            }
        }
        EXPECT_EQ(pickups, 1) << seed;
        // Raised after the row of turn 1: the row of turn 2 draws from 1 to 4.
        EXPECT_EQ(run.manager->CurrentMinCellCount(), 1);
        EXPECT_EQ(run.manager->CurrentMaxCellCount(), 4);
    }
}
