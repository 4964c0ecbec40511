#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "foundation/json/NumberText.h"
#include "game/core/Constants.h"
#include "game/core/GameModel.h"
#include "game/core/LevelPalette.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr int Columns = 7;  // the playfield's column count
constexpr int MostRows = 16;

struct LevelFacts {
    int hitableCells = 0;
    long totalHits = 0;  // sum of the hitable cells' numbers
    bool hitableInBottomRow = false;
    bool numbersPositive = true;
};

LevelFacts FactsOf(const LevelData& level, const LevelPalette& palette) {
    LevelFacts facts;
    const LevelData::Span bottom = level.RowSpan(0, Columns);
    for (int i = 0; i < static_cast<int>(level.levelSquares.size()); ++i) {
        const ItemKind* entry = palette.Entry(level.levelSquares[static_cast<std::size_t>(i)]);
        if (!entry || !Game::IsHitableKind(entry->itemType)) continue;
        const int number = level.levelSquaresNumber[static_cast<std::size_t>(i)];
        ++facts.hitableCells;
        facts.totalHits += number;
        facts.numbersPositive = facts.numbersPositive && number > 0;
        if (i >= bottom.begin && i < bottom.end) facts.hitableInBottomRow = true;
    }
    return facts;
}

}  // namespace

// Every level file loads through the run model, uses only palette codes, and has nothing that can
// end the run in its lowest placed row (the file's bottom row), so no level is lost in its first
// turn. Stars are reachable: the third threshold is at most the score of clearing every brick in
// one volley. Hundred levels need no more hits in total than the balls of their one volley.
TEST(LevelFilesTest, AllLevelsLoadAndNoneLosesAtItsFirstTurn) {
    testing_support::TestEngine test;
    GameModel* model = engine::SceneObject::Create("GameModel")->AddComponent<GameModel>();
    const auto palette = LevelPalette::Load();
    ASSERT_TRUE(palette.has_value());

    int tallest = 0;
    long earlyHits = 0;
    long lateHits = 0;
    for (int number = 1; number < Game::Constants::Hundred_Level; ++number) {
        SCOPED_TRACE("Levels/" + foundation::json::number_text::IntegerText(number));
        model->SetChallengeLevel(number);
        const LevelResult result = model->LoadLevelFromLocal();
        ASSERT_TRUE(result.ok()) << result.reason();
        const LevelData& level = result.level();
        EXPECT_EQ(palette->CheckCodes(level), "");
        EXPECT_EQ(level.maxCols, Columns);
        EXPECT_EQ(level.maxRows, level.RowCount(Columns));
        EXPECT_EQ(static_cast<int>(level.levelSquares.size()), Columns * level.maxRows);
        EXPECT_LE(level.maxRows, MostRows);
        tallest = std::max(tallest, level.maxRows);

        const LevelFacts facts = FactsOf(level, *palette);
        EXPECT_GT(facts.hitableCells, 0);
        EXPECT_FALSE(facts.hitableInBottomRow);
        EXPECT_TRUE(facts.numbersPositive);
        const int bestVolley = 5 * facts.hitableCells * (facts.hitableCells + 1);
        EXPECT_GT(level.star1, 0);
        EXPECT_LE(level.star1, level.star2);
        EXPECT_LE(level.star2, level.star3);
        EXPECT_LE(level.star3, bestVolley);
        EXPECT_GE(level.ballPosition, -1.0f);
        EXPECT_LE(level.ballPosition, 1.0f);

        if (number > Game::Constants::Max_Level) {
            EXPECT_LE(facts.totalHits, level.startBalls);
        }
        if (number <= 100) earlyHits += facts.totalHits;
        if (number > 300 && number <= Game::Constants::Max_Level) lateHits += facts.totalHits;
    }
    EXPECT_EQ(tallest, MostRows);
    EXPECT_GT(lateHits, 10 * earlyHits);  // difficulty rises with the level number
}
