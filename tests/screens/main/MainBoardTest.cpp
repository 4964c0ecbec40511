/*
 * Runs the real main menu and checks the mode buttons, the level grid and the way into a run and
 * back. A test stores its progress first, then starts the menu through StartUnlockedTo, which also
 * fetches the board the helpers work on. Clicks go to the buttons themselves, and the outcome is
 * read from the toast, the active scene and the game model. Starting a run closes the main page,
 * so the board has to be fetched again after coming home.
 */
#include "screens/main/MainBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/core/LoadingBehaviour.h"
#include "game/run/Utils.h"
#include "screens/main/LevelItem.h"
#include "tests/screens/MenuFixture.h"
#include "ui/effects/UIGrey.h"
#include "ui/widgets/CommonTip.h"

namespace screens_test {
namespace {

class MainBoardTest : public MenuFixture {
protected:
    // The unlocked level is stored before the menu starts, so the board and its cells are built
    // from it. Stars a test wants to see must be stored before this call too.
    void StartUnlockedTo(int level) {
        engine::Prefs::SetInt(Game::Utils::PLAYER_UnLock_Level, level);
        StartToMainMenu();
        test.StepFrames(2);
        board = MainBoardOnTop();
    }
    // The live cell of a level, or null when it is not in view.
    [[nodiscard]] LevelItem* Cell(int level) const {
        // The grid is addressed by position in the board's level list, not by level number: level
        // 400 sits at index 4 and level 1 at index 399. The board must already be set.
        const auto& levels = board->levels();
        const auto at = std::find(levels.begin(), levels.end(), level);
        engine::SceneObject* cell = board->scroller->CellAt(static_cast<int>(at - levels.begin()));
        return cell ? cell->GetComponent<LevelItem>() : nullptr;
    }
    static engine::Button* ButtonOf(engine::Image* image) {
        return image ? image->sceneObject()->GetComponent<engine::Button>() : nullptr;
    }
    [[nodiscard]] std::string Toast() const {
        ui::CommonTip* tip = ui::CommonTip::Ins();
        return tip && tip->Content ? tip->Content->text() : std::string();
    }
    // Waits for the scene by name and then steps two more frames, so that the checks do not run on
    // the very frame of the switch.
    void StepUntilScene(const std::string& name) {
        StepUntil([&] { return engine::SceneManager::ActiveSceneName() == name; });
        test.StepFrames(2);
    }

    // Null until StartUnlockedTo has run, which the table test below uses to start the menu just
    // once. It must not be used after a run has started.
    MainBoard* board = nullptr;
};

// A locked cell shows its lock and hides both number and stars, so level 2 is checked for all
// three while level 1 only has to be without a lock.
TEST_F(MainBoardTest, AFreshPlayerSeesEveryModeGreyAndOnlyLevelOneOpen) {
    StartUnlockedTo(1);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(ui::UIGrey::IsGrey(*board->ClassicButton));
    EXPECT_TRUE(ui::UIGrey::IsGrey(*board->HundredButton));
    EXPECT_TRUE(ui::UIGrey::IsGrey(*board->GravityButton));
    LevelItem* one = Cell(1);
    LevelItem* two = Cell(2);
    ASSERT_TRUE(one && two);
    EXPECT_FALSE(one->lockObj->activeSelf());
    EXPECT_TRUE(two->lockObj->activeSelf());
    EXPECT_FALSE(two->numberText->sceneObject()->activeSelf());
    EXPECT_FALSE(two->StarsObj->activeSelf());
}

// The stored level is the highest open one, so a mode that needs level 5 won opens at 6. The value
// 15 for Gravity is still short of the 21 that a win of level 20 gives.
TEST_F(MainBoardTest, EachModeOpensAtItsLevelAndOtherwiseTellsWhichLevelToWin) {
    struct Case {
        int unlocked;
        const char* mode;
        bool opens;
        std::string toast;
    };
    const Case cases[] = {
        {1, "ClassicButton", false, "Win level 5 to unlock"},
        {6, "HundredButton", false, "Win level 15 to unlock"},
        {15, "GravityButton", false, "Win level 20 to unlock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        engine::Prefs::SetInt(Game::Utils::PLAYER_UnLock_Level, c.unlocked);
        // Only the first case starts the menu. Later cases just change the stored level under the
        // live board, so the click has to read the current value. Each case expects a different
        // text, so a toast left from the case before would fail.
        if (!board) StartUnlockedTo(c.unlocked);
        engine::Image* image = std::string(c.mode) == "ClassicButton"   ? board->ClassicButton.Get()
                                     : std::string(c.mode) == "HundredButton" ? board->HundredButton.Get()
                                                                              : board->GravityButton.Get();
        Click(ButtonOf(image));
        test.StepFrames(2);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(MainBoardOnTop(), board);
    }
    test.StepSeconds(0.3);
    Screenshot("unlock-toast.png");
}

// Level 6 is the first value at which Classic is open, while Hundred is still grey. The empty menu
// after the switch shows that the main page was closed and not left lying over the run.
TEST_F(MainBoardTest, ClassicStartsOnceUnlockedAndTheMainPageClosesBeforeTheSwitch) {
    StartUnlockedTo(6);
    EXPECT_FALSE(ui::UIGrey::IsGrey(*board->ClassicButton));
    EXPECT_TRUE(ui::UIGrey::IsGrey(*board->HundredButton));
    Click(ButtonOf(board->ClassicButton.Get()));
    StepUntilScene("Game");
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(GameModel::Ins()->GameType(), GameType::Classic);
    EXPECT_TRUE(ModMenu::Ins()->IsEmpty());
    test.StepSeconds(1);
    Screenshot("classic-run-from-menu.png");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(MainBoardTest, CellsShowStarsBadgesAndLocksAndAnOpenCellStartsItsLevel) {
    // Stored before the start, so the cell of level 3 is filled with it: two stars light the first
    // two marks and leave the third dark.
    Game::Utils::SetLevelStars(3, 2);
    StartUnlockedTo(12);
    LevelItem* three = Cell(3);
    LevelItem* ten = Cell(10);
    LevelItem* fifteen = Cell(15);
    LevelItem* thirteen = Cell(13);
    ASSERT_TRUE(three && ten && fifteen && thirteen);
    EXPECT_TRUE(three->getStars[0]->activeSelf());
    EXPECT_TRUE(three->getStars[1]->activeSelf());
    EXPECT_FALSE(three->getStars[2]->activeSelf());
    EXPECT_FALSE(three->Diamond->activeSelf());
    EXPECT_EQ(three->numberText->text(), "3");
    EXPECT_TRUE(ten->Diamond->activeSelf());
    EXPECT_EQ(ten->bgImg->sprite(), ten->specialPassBg);
    EXPECT_TRUE(fifteen->Diamond->activeSelf());  // locked, still badged
    EXPECT_TRUE(fifteen->lockObj->activeSelf());

    // Level 13 is the first locked one when 12 is the highest open. Clicking it must leave the
    // scene at "Menu", and only then is the open level 3 clicked, since that click ends the menu.
    Click(thirteen->sceneObject()->GetComponent<engine::Button>());  // locked: nothing
    test.StepFrames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    Screenshot("main-menu-level-12.png");

    Click(three->sceneObject()->GetComponent<engine::Button>());
    StepUntilScene("Game");
    EXPECT_EQ(GameModel::Ins()->GameType(), GameType::Level);
    EXPECT_EQ(GameModel::Ins()->ChallengeLevel(), 3);
    EXPECT_TRUE(ModMenu::Ins()->IsEmpty());
}

// Levels 396 to 400 fill the first five places of the list, which is the top row. Finding them
// live while level 1 has no cell shows where the grid opened.
TEST_F(MainBoardTest, WithEveryLevelOpenTheGridShowsTheTopRowUpToFourHundred) {
    StartUnlockedTo(400);
    for (int level = 396; level <= 400; ++level) {
        LevelItem* cell = Cell(level);
        ASSERT_NE(cell, nullptr) << level;
        EXPECT_FALSE(cell->lockObj->activeSelf());
    }
    EXPECT_EQ(Cell(1), nullptr);  // recycled: only the cells in view exist
    // A loose bound: it only has to be far below the 400 levels to prove that cells are reused.
    EXPECT_LT(board->scroller->aliveCellCount(), 60);
    EXPECT_FALSE(ui::UIGrey::IsGrey(*board->GravityButton));
    Screenshot("main-menu-level-400.png");
}

TEST_F(MainBoardTest, HundredAndGravityStartTheirRunsAndARunComesHomeToTheMainMenu) {
    // Level 21 is open once level 20 is won, so Hundred and Gravity are both unlocked.
    StartUnlockedTo(21);
    const struct {
        // The button is picked through a function of the board and not kept as a pointer, because
        // each round works on a newly fetched board.
        engine::Image* (*button)(MainBoard&);
        GameType type;
    } modes[] = {{[](MainBoard& b) { return b.HundredButton.Get(); }, GameType::Hundred},
                 {[](MainBoard& b) { return b.GravityButton.Get(); }, GameType::Gravity}};
    for (const auto& mode : modes) {
        board = MainBoardOnTop();
        ASSERT_NE(board, nullptr);
        Click(ButtonOf(mode.button(*board)));
        StepUntilScene("Game");
        EXPECT_EQ(GameModel::Ins()->GameType(), mode.type);
        // The way home: the scene "Temp" is loaded and the last callback shows the main board. The
        // next round can start only when that board is on top.
        LoadingBehaviour::Ins()->LoadingScene("Temp", nullptr, [] { MainBoard::Show(); });
        StepUntil([] { return MainBoardOnTop() != nullptr; });
        test.StepFrames(2);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The main menu comes back while the active scene is "Temp", not "Menu", so the scene's name alone
// cannot tell whether the player is at the main menu.
TEST_F(MainBoardTest, ComingHomeBuildsTheMainMenuAgainOverTheTempScene) {
    StartUnlockedTo(6);
    Click(ButtonOf(board->ClassicButton.Get()));
    StepUntilScene("Game");
    LoadingBehaviour::Ins()->LoadingScene("Temp", nullptr, [] { MainBoard::Show(); });
    StepUntil([] { return MainBoardOnTop() != nullptr; });
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Temp");
    ASSERT_NE(MainBoardOnTop(), nullptr);
    test.StepFrames(3);
    Screenshot("main-menu-home.png");
}

}  // namespace
}  // namespace screens_test
