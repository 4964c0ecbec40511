/*
 * Plays whole runs through the real menu: press a button, wait for the run, bring it to its end,
 * read the result dialog, go home and check what was stored. The helpers share that path, and the
 * tests differ in how the run ends. Whatever belongs to the run must be read before `BackHome`,
 * since the manager is gone afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Constants.h"
#include "game/play/BaseCell.h"
#include "game/playfield/GameManager.h"
#include "game/run/AutoPlayer.h"
#include "game/run/Utils.h"
#include "screens/dialogs/LevelOverDialog.h"
#include "screens/dialogs/OpenDialogs.h"
#include "screens/dialogs/RevivalDialog.h"
#include "screens/dialogs/RunOverDialog.h"
#include "screens/main/LevelItem.h"
#include "screens/main/MainBoard.h"
#include "tests/screens/dialogs/DialogFixture.h"

using dialogs_test::DialogFixture;
using Game::Utils;

namespace {

// From the main menu into the run its button starts; the run's manager once it plays.
Game::GameManager* PressAndEnter(DialogFixture& f, engine::SceneObject* button) {
    f.ClickObject(button);
    // A manager can exist before its run is ready, so both are awaited. The result may still be
    // null, which is why the callers assert it.
    f.test.StepUntil([] { return Game::GameManager::Ins() && Game::GameManager::Ins()->IsGameInited(); });
    return Game::GameManager::Ins();
}

// The scripted player until the run is lost; at the revival offer the turn of the loss is taken
// and the player gives up with the dialog's button. The turn, 0 when there was no offer.
int PlayToLossAndGiveUp(DialogFixture& f) {
    auto* shooter = engine::SceneObject::Create("AutoPlayer")->AddComponent<Game::AutoPlayer>();
    int lossTurn = 0;
    // The limit of 60 * 3600 = 216,000 frames keeps a run that never ends from hanging the test.
    // Normally the loop stops once a result dialog has a line to show.
    for (int frame = 0; frame < 60 * 3600 && !screens::open_dialogs::ResultLine(); ++frame) {
        f.test.StepFrames(1);
        if (screens::open_dialogs::Revival()) {
            // Taken while the offer is open, before giving up moves the run on. The player is
            // switched off first so that it does not shoot while the button is clicked.
            lossTurn = Game::GameManager::Ins()->NTurn();
            shooter->SetEnabled(false);
            f.Click<RevivalDialog>("dialogBG/CloseBtn");
        }
    }
    shooter->SetEnabled(false);
    return lossTurn;
}

void BackHome(DialogFixture& f, engine::SceneObject* dialog) {
    f.test.StepSeconds(1.2);  // the bar and its rewards
    f.ClickIn(dialog, "dialogBG/HomeBtn");
    f.test.StepUntil([] { return engine::FindObjectOfType<MainBoard>() != nullptr; });
    EXPECT_FALSE(Game::GameManager::Ins());
    EXPECT_FALSE(f.Showing("AlphaBG"));
}

}  // namespace

TEST(EndToEndTest, AClassicRunFromTheMainMenuToItsResultAndBack) {
    DialogFixture f;
    // The stored level is raised to the one that opens the mode, as a fresh player could not enter
    // it yet.
    engine::Prefs::SetInt(Utils::PLAYER_UnLock_Level, Game::Constants::ClassicModleUnlock);
    auto* board = engine::FindObjectOfType<MainBoard>();
    ASSERT_TRUE(board);
    ASSERT_TRUE(PressAndEnter(f, board->ClassicButton->sceneObject()));
    const int lossTurn = PlayToLossAndGiveUp(f);
    ASSERT_GT(lossTurn, 0);
    auto* result = engine::FindObjectOfType<ClassicOverDialog>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ResultLine(), "run over: mode=Classic turn=" + std::to_string(lossTurn));
    EXPECT_EQ(result->scoreText->text(), std::to_string(lossTurn));
    BackHome(f, result->sceneObject());
    // Best and total both begin at 0, so after one run each equals its turn. For the total this
    // holds while the turn stays under 400, where it starts again.
    EXPECT_EQ(Utils::GetBestScore(), lossTurn);
    EXPECT_EQ(Utils::GetClassicTotalScore(), lossTurn);
}

TEST(EndToEndTest, ALevelWonFromTheGridStoresItsStarsAndOpensTheNext) {
    DialogFixture f;
    LevelItem* first = nullptr;
    // The search promises no order, so the first level is picked by its index.
    for (LevelItem* item : engine::FindObjectsOfType<LevelItem>())
        if (item->levelIndex == 1) first = item;
    ASSERT_TRUE(first);
    Game::GameManager* manager = PressAndEnter(f, first->sceneObject());
    ASSERT_TRUE(manager);
    f.test.StepSeconds(1.5);
    // The bricks are gathered first because breaking them changes the manager's cells during the
    // walk. The references are tested again before use, since one break may already have removed
    // another brick.
    std::vector<engine::Ref<Game::BaseCell>> bricks;  // one volley that breaks every brick
    for (const auto& cell : manager->Cells())
        if (cell && cell->isCellCanCauseFail) bricks.push_back(cell);
    for (const auto& brick : bricks)
        if (brick) brick->OnDestroyedByBall(brick.Get());
    f.test.StepUntil([] { return engine::FindObjectOfType<LevelOverDialog>() != nullptr; });
    auto* result = engine::FindObjectOfType<LevelOverDialog>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->ResultLine(), "level won: mode=Level level=1 stars=3");
    BackHome(f, result->sceneObject());
    EXPECT_EQ(Utils::GetLevelStars(1), 3);
    // Winning level 1 raises the unlocked level from its default of 1 to 2, and its three stars
    // are also the whole star total.
    EXPECT_EQ(Utils::GetUnLockLevel(), 2);
    EXPECT_EQ(Utils::GetLevelTotalStar(), 3);
}

TEST(EndToEndTest, AHundredRunGoesStraightToItsResultAndBack) {
    DialogFixture f;
    engine::Prefs::SetInt(Utils::PLAYER_UnLock_Level, Game::Constants::HundredModleUnlock);
    auto* board = engine::FindObjectOfType<MainBoard>();
    ASSERT_TRUE(board);
    ASSERT_TRUE(PressAndEnter(f, board->HundredButton->sceneObject()));
    EXPECT_EQ(PlayToLossAndGiveUp(f), 0) << "Hundred offers no revival";
    auto* result = engine::FindObjectOfType<HundredOverDialog>();
    ASSERT_TRUE(result);
    // Read while the manager still exists; `BackHome` expects it to be gone.
    const int score = Game::GameManager::Ins()->CurrentScores();
    EXPECT_EQ(result->ResultLine(), "run over: mode=Hundred score=" + std::to_string(score));
    BackHome(f, result->sceneObject());
    EXPECT_EQ(Utils::GetBestHundredScore(), score);
    EXPECT_EQ(Utils::GetHundredcTotalScore(), score);
}
