#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Constants.h"
#include "game/run/Utils.h"
#include "screens/dialogs/LevelOverDialog.h"
#include "screens/dialogs/RunOverDialog.h"
#include "screens/main/MainBoard.h"
#include "tests/client/HostAnalytics.h"
#include "tests/screens/dialogs/DialogFixture.h"
#include "ui/widgets/CommonTip.h"

using dialogs_test::DialogFixture;
using Game::Utils;

namespace {

int CellsReached(const std::vector<engine::Ref<AwardItem>>& cells) {
    int reached = 0;
    for (const auto& cell : cells) reached += cell && cell->Mask && !cell->Mask->activeSelf();
    return reached;
}

}  // namespace

// The bar opens at the stored total, moves by the score after about a second and pays each
// threshold it crosses; a score that fills a cycle stores a total of 0.
TEST(ResultDialogsTest, TheClassicBarPaysTheThresholdsItCrosses) {
    struct Case {
        int total;
        int score;
        float openFill;
        int openReached;
        int paid;
        int storedTotal;
        int reachedAfter;
    } cases[] = {
        {350, 100, 0.875f, 2, 20, 0, 3},
        {100, 150, 0.25f, 0, 5, 250, 1},
        {0, 450, 0, 0, 35, 0, 3},  // every threshold in one run
        {120, 0, 0.3f, 0, 0, 120, 0},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        engine::Prefs::SetInt(Utils::Classic_Total_Score, c.total);
        ClassicOverDialog::Show(c.score);
        f.test.StepFrames(1);
        auto* dialog = engine::FindObjectOfType<ClassicOverDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_FLOAT_EQ(dialog->sliderFg->fillAmount(), c.openFill) << c.total;
        EXPECT_EQ(CellsReached(dialog->awardItems), c.openReached) << c.total;
        EXPECT_EQ(dialog->awardItems[0]->countText->text(), "x5");
        f.test.StepSeconds(0.9);
        EXPECT_FALSE(dialog->isTweenFinish);
        EXPECT_EQ(Utils::GetDiamonds(), 0);
        f.test.StepSeconds(0.2);
        EXPECT_TRUE(dialog->isTweenFinish);
        EXPECT_EQ(Utils::GetDiamonds(), c.paid) << c.total << "+" << c.score;
        EXPECT_EQ(Utils::GetClassicTotalScore(), c.storedTotal) << c.total << "+" << c.score;
        EXPECT_EQ(CellsReached(dialog->awardItems), c.reachedAfter) << c.total << "+" << c.score;
    }
}

// Each twin reads and stores its own mode's best and total; the best shown is the one before.
TEST(ResultDialogsTest, EachModeKeepsItsOwnBestAndTotal) {
    struct Case {
        void (*show)(int);
        std::string_view best;
        std::string_view total;
        const char* line;
    } cases[] = {
        {ClassicOverDialog::Show, Utils::PLAYER_PREFS_BEST_SCORE, Utils::Classic_Total_Score, "run over: mode=Classic turn=30"},
        {GravityOverDialog::Show, Utils::PLAYER_PREFS_GRACITY_BEST_SCORE, Utils::Gravity_Total_Score, "run over: mode=Gravity turn=30"},
        {HundredOverDialog::Show, Utils::PLAYER_PREFS_HUNDRED_BEST_SCORE, Utils::Hundred_Total_Score, "run over: mode=Hundred score=30"},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        engine::Prefs::SetInt(c.best, 20);
        c.show(30);
        f.test.StepSeconds(1.2);
        auto* dialog = engine::FindObjectOfType<RunOverDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->ResultLine(), c.line);
        EXPECT_EQ(dialog->scoreText->text(), "30");
        EXPECT_EQ(dialog->bestScoreText->text(), "20");  // the new best shows in the next dialog
        EXPECT_EQ(engine::Prefs::GetInt(c.best), 30) << c.line;
        EXPECT_EQ(engine::Prefs::GetInt(c.total), 30) << c.line;
        EXPECT_TRUE(f.Showing("TopPanelNoFit"));
    }
}

// Every button waits for the bar; then home leaves for "Temp" and shows the main menu, and the
// back key is home too (never a bare close that would strand the finished run).
TEST(ResultDialogsTest, ButtonsWaitForTheBarAndTheBackKeyGoesHome) {
    DialogFixture f;
    ClassicOverDialog::Show(3);
    f.test.StepFrames(2);
    f.Click<ClassicOverDialog>("dialogBG/HomeBtn");
    f.PressBack();
    f.test.StepFrames(5);
    EXPECT_TRUE(engine::FindObjectOfType<ClassicOverDialog>()) << "inert during the first second";
    f.test.StepSeconds(1);
    f.PressBack();
    f.test.StepFrames(5);
    EXPECT_FALSE(engine::FindObjectOfType<ClassicOverDialog>());
    EXPECT_TRUE(engine::FindObjectOfType<MainBoard>());
    EXPECT_FALSE(f.Showing("AlphaBG"));
}

// A win of the highest open level unlocks the next and keeps its stars; a replay of a lower level
// unlocks nothing and keeps only more stars; a loss awards no stars whatever the run reached.
TEST(ResultDialogsTest, LevelResultsUnlockAndStoreOnlyWonStars) {
    struct Case {
        bool win;
        int level;
        int stars;
        int storedBefore;
        int unlockedAfter;
        int storedAfter;
        int starsShown;
        int totalAfter;
    } cases[] = {
        {true, 12, 2, 0, 13, 2, 2, 2},
        {true, 7, 1, 2, 12, 2, 1, 1},
        {false, 12, 3, 0, 12, 0, 0, 0},  // the run reached 3 stars' score before it was lost
        {true, 400, 3, 0, 400, 3, 3, 3},
    };
    for (const Case& c : cases) {
        DialogFixture f;
        engine::Prefs::SetInt(Utils::PLAYER_UnLock_Level, c.level == 400 ? 400 : 12);
        Utils::SetLevelStars(c.level, c.storedBefore);
        LevelOverDialog::Show(c.win, c.level, c.stars);
        f.test.StepSeconds(1.6);
        auto* dialog = engine::FindObjectOfType<LevelOverDialog>();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Utils::GetUnLockLevel(), c.unlockedAfter) << c.level;
        EXPECT_EQ(Utils::GetLevelStars(c.level), c.storedAfter) << c.level;
        EXPECT_EQ(Utils::GetLevelTotalStar(), c.totalAfter) << c.level;
        int shown = 0;
        for (const auto& star : dialog->Stars) shown += star->activeSelf();
        EXPECT_EQ(shown, c.starsShown) << c.level;
        EXPECT_EQ(dialog->winText->activeSelf(), c.win);
        EXPECT_EQ(dialog->NextLevelBtn->activeSelf(), c.win);
        EXPECT_EQ(dialog->failText->activeSelf(), !c.win);
        EXPECT_EQ(dialog->replayBtn->activeSelf(), !c.win);
        const std::string record = std::to_string(c.level) + "关" + std::to_string(c.stars) + "星";
        bool starRecord = false;
        for (const auto& line : client_test::HostAnalytics()) starRecord |= line.find(record) != std::string::npos;
        EXPECT_EQ(starRecord, c.win) << record;
        if (c.level == 400) {
            f.Click<LevelOverDialog>("dialogBG/NextBtn");
            f.test.StepFrames(2);
            EXPECT_EQ(ui::CommonTip::Ins()->Content->text(), "That was the last level!");
            EXPECT_TRUE(engine::FindObjectOfType<LevelOverDialog>());
        }
    }
}

TEST(ResultDialogsTest, TheLastStarsOfACyclePayItsTopRewardAndStartAgain) {
    DialogFixture f;
    engine::Prefs::SetInt(Utils::Level_Total_Star, 14);
    LevelOverDialog::Show(true, 1, 3);
    f.test.StepFrames(1);
    auto* dialog = engine::FindObjectOfType<LevelOverDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->currentIndex, 1);
    f.test.StepSeconds(1.2);
    EXPECT_EQ(Utils::GetDiamonds(), 20);
    EXPECT_EQ(Utils::GetLevelTotalStar(), 0);
}
