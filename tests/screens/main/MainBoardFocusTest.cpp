/*
 * Drives the main board by keys alone and checks where the focus lands and what OK starts or
 * opens. Each test unlocks levels up to 6, which opens Classic and leaves Hundred grey, then sends
 * key presses and reads the focused item back as a name with its parent's name. Runs are
 * recognised by the active scene and the game model, screens by finding their object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/input/InputEvent.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameModel.h"
#include "game/run/Utils.h"
#include "screens/main/LevelItem.h"
#include "screens/main/MainBoard.h"
#include "screens/shop/ShopBoard.h"
#include "tests/screens/MenuFixture.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace screens_test {
namespace {

class MainBoardFocusTest : public MenuFixture {
protected:
    // Focus navigation and the unlocked level are set before the menu starts, so the board is
    // built with both in force. The half second after it gives the first item time to take the
    // focus.
    void StartWithFocus(int unlocked) {
        ui::focus::FocusManager::Ins()->SetEnable(true);
        engine::Prefs::SetInt(Game::Utils::PLAYER_UnLock_Level, unlocked);
        StartToMainMenu();
        test.StepSeconds(0.5);
    }
    // A full press: the key stays down for one frame so that the engine sees it, and the 0.3 s
    // after the release let the focus or the screen settle before the next check.
    void Key(engine::KeyCode key) {
        input.Inject(engine::InputEvent::KeyDown(key));
        test.StepFrames(1);
        input.Inject(engine::InputEvent::KeyUp(key));
        test.StepSeconds(0.3);
    }
    // The parent's name tells the board's own buttons from the grid's cells, for example
    // "ShopBtn@MainBoard" and "LevelItem@content". All cells share one name, so this does not say
    // which level is focused.
    [[nodiscard]] static std::string Focused() {
        ui::focus::FocusItem* item = ui::focus::FocusManager::Ins()->CurrentFocusItem.Get();
        return item ? item->sceneObject()->name() + "@" + item->transform()->parent()->sceneObject()->name() : "none";
    }
};

TEST_F(MainBoardFocusTest, TheKeysWalkFromTheModesToClassicAndOkStartsTheRun) {
    StartWithFocus(6);
    // Nothing pressed yet: the board's first item holds the focus, greyed or not.
    EXPECT_EQ(Focused(), "HundredButton@MainBoard");
    Key(engine::KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "ClassicButton@MainBoard");
    Key(engine::KeyCode::Return);
    StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; });
    test.StepSeconds(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(GameModel::Ins()->GameType(), GameType::Classic);
    Screenshot("focus-classic-run-from-keys.png");
}

TEST_F(MainBoardFocusTest, UpEntersTheLevelGridDownLeavesItAndOkStartsTheFocusedLevel) {
    StartWithFocus(6);
    Key(engine::KeyCode::UpArrow);
    ASSERT_EQ(Focused(), "LevelItem@content");
    Key(engine::KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "ClassicButton@MainBoard") << "the greyed Hundred is passed over";
    Key(engine::KeyCode::UpArrow);
    ASSERT_EQ(Focused(), "LevelItem@content");
    auto* cell = ui::focus::FocusManager::Ins()->CurrentFocusItem->GetComponent<LevelItem>();
    ASSERT_NE(cell, nullptr);
    // The level is read from the cell's text before OK is pressed, because the menu page, and the
    // cell with it, goes away when the run starts. The number is then compared with the level the
    // run was given.
    const int level = std::stoi(cell->numberText->text());
    ASSERT_LE(level, 6) << "an open level";
    Key(engine::KeyCode::Return);
    StepUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; });
    EXPECT_EQ(GameModel::Ins()->GameType(), GameType::Level);
    EXPECT_EQ(GameModel::Ins()->ChallengeLevel(), level);
}

TEST_F(MainBoardFocusTest, TheSideButtonsAreFocusItemsAndOkOpensTheirScreens) {
    StartWithFocus(6);
    auto* manager = ui::focus::FocusManager::Ins();
    auto* board = engine::FindObjectOfType<MainBoard>();
    ASSERT_NE(board, nullptr);
    auto* shop = board->ShopButton->GetComponent<ui::focus::FocusItem>();
    ASSERT_NE(shop, nullptr);
    // The focus is placed on the shop button directly, which keeps this test independent of the
    // key path that leads to the side buttons.
    manager->Focus(shop);
    test.StepFrames(1);
    EXPECT_EQ(Focused(), "ShopBtn@MainBoard");
    Key(engine::KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "SignBtn@MainBoard");
    Key(engine::KeyCode::UpArrow);
    ASSERT_EQ(Focused(), "ShopBtn@MainBoard");
    Key(engine::KeyCode::Return);
    test.StepSeconds(0.5);
    EXPECT_NE(engine::FindObjectOfType<ShopBoard>(), nullptr) << "OK on the shop button opens the shop";
}

}  // namespace
}  // namespace screens_test
