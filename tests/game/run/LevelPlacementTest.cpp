#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Resources.h"
#include "foundation/json/NumberText.h"
#include "game/core/GameModel.h"
#include "game/core/LevelPalette.h"
#include "screens/dialogs/OpenDialogs.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/TestEngine.h"

using run_test::RunFixture;

namespace {

constexpr int kColumns = 7;
constexpr int kVisibleRows = 8;

int CellsIn(const LevelData& level, LevelData::Span span) {
    int count = 0;
    for (int i = span.begin; i < span.end; ++i) count += level.levelSquares[static_cast<size_t>(i)] != 0;
    return count;
}

}  // namespace

// The start places a level's bottom rows so that its bottom file row lands in grid row 8, within
// one step of the floor; a level may only start without a loss when that row holds nothing that
// can end the run.
TEST(LevelPlacementTest, NoLevelFileCanLoseInItsFirstTurn) {
    testing_support::TestEngine test;
    const auto palette = LevelPalette::Load();
    ASSERT_TRUE(palette);
    for (int number = 1; number < 440; ++number) {
        const auto text = engine::Resources::LoadText("Levels/" + foundation::json::number_text::IntegerText(number));
        ASSERT_TRUE(text) << number;
        const LevelResult result = GameModel::ProcessGameDataFromString(text->text);
        ASSERT_TRUE(result) << number;
        const LevelData& level = result.level();
        const int rowsIn = level.StartRowCount(kVisibleRows, kColumns);
        if (rowsIn < kVisibleRows) continue;  // its bottom row starts above row 8
        const LevelData::Span bottom = level.RowSpan(0, kColumns);
        for (int i = bottom.begin; i < bottom.end; ++i) {
            const ItemKind* entry = palette->Entry(level.levelSquares[static_cast<size_t>(i)]);
            EXPECT_FALSE(entry && Game::IsHitableKind(entry->itemType)) << "level " << number << " cell " << i;
        }
    }
}

TEST(LevelPlacementTest, AnEightRowLevelStartsWithoutALoss) {
    RunFixture run(::GameType::Level, 1, 199);
    ASSERT_TRUE(run.StepUntilAiming());
    EXPECT_EQ(run.manager->BottomRowIndex(), 8);
    EXPECT_FALSE(run.manager->CheckLoose());
    EXPECT_FALSE(screens::open_dialogs::ResultLine());
    EXPECT_FALSE(screens::open_dialogs::Revival());
}

// Level 400 has 16 rows: the bottom 8 are placed at the start, one more comes in from the second
// turn on, and the level counts as complete only once its topmost cell is on the grid.
TEST(LevelPlacementTest, ATallLevelBringsInOneFileRowPerTurn) {
    RunFixture run(::GameType::Level, 1, 400);
    ASSERT_TRUE(run.StepUntilAiming());
    const LevelData& level = *run.manager->CurrentLevel();
    ASSERT_EQ(level.RowCount(kColumns), 16);
    int placed = 0;
    for (int row = 0; row < kVisibleRows; ++row) placed += CellsIn(level, level.RowSpan(row, kColumns));
    EXPECT_EQ(static_cast<int>(run.manager->Cells().size()), placed);
    EXPECT_FALSE(run.manager->GenerateAll());
    for (int row = kVisibleRows; row < 16; ++row) {
        run.manager->LoadNewLine();
        placed += CellsIn(level, level.RowSpan(row, kColumns));
        EXPECT_EQ(static_cast<int>(run.manager->Cells().size()), placed) << row;
    }
    EXPECT_TRUE(run.manager->GenerateAll());
    run.manager->LoadNewLine();
    EXPECT_EQ(static_cast<int>(run.manager->Cells().size()), placed) << "nothing beyond the top row";
}

TEST(LevelPlacementTest, TheSecondTurnBringsInTheNextFileRowAtTheTop) {
    RunFixture run(::GameType::Level, 1, 400);
    ASSERT_TRUE(run.StepUntilAiming());
    const LevelData& level = *run.manager->CurrentLevel();
    const int before = static_cast<int>(run.manager->Cells().size());
    run.player->RecallAllBall(0.05f, nullptr);
    run.test.StepSeconds(0.2);
    EXPECT_EQ(static_cast<int>(run.manager->Cells().size()), before + CellsIn(level, level.RowSpan(8, kColumns)));
    int inRowOne = 0;
    for (const auto& cell : run.manager->Cells()) inRowOne += cell && cell->RowIndex == 1;
    EXPECT_EQ(inRowOne, CellsIn(level, level.RowSpan(8, kColumns))) << "the new row moved in with the grid";
}
