// What opens over the real main menu by itself: the first guide for a new player, the sign-in
// dialog a second after start-up for a player past the first play who has not signed in today;
// and what the main menu's shop, settings and sign-in buttons open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/prefs/Prefs.h"
#include "foundation/security/EncryptedPrefs.h"
#include "game/run/Utils.h"
#include "tests/client/HostAnalytics.h"
#include "screens/guide/BeginnerGuid1Dialog.h"
#include "screens/settings/SettingDialog.h"
#include "screens/shop/ShopBoard.h"
#include "screens/signin/DailySignDialog.h"
#include "tests/screens/MenuFixture.h"
#include "ui/widgets/TimeUtil.h"

namespace screens_test {
namespace {

using Game::Utils;

class MenuOpeningTest : public MenuFixture {
protected:
    // The screen of that type on the menu layer's top page, when it is there.
    template <class Screen>
    static Screen* OnTop() {
        ModMenu* menu = ModMenu::Ins();
        if (!menu || menu->Pages.empty()) return nullptr;
        for (const auto& group : menu->Pages.back().Groups)
            for (const auto& item : group->Items)
                if (item.Instance)
                    if (auto* screen = item.Instance->GetComponent<Screen>()) return screen;
        return nullptr;
    }
};

TEST_F(MenuOpeningTest, ANewPlayerSeesTheFirstGuideAndNoSignIn) {
    engine::Prefs::DeleteKey(Utils::FIRST_PLAYE);
    foundation::EncryptedPrefs::SetLong(std::string(Utils::LastSignTime), 0);
    StartToMainMenu();
    test.StepSeconds(1.5);
    EXPECT_NE(OnTop<BeginnerGuid1Dialog>(), nullptr);
    EXPECT_EQ(DailySignDialog::Ins(), nullptr);
    Screenshot("menu-first-guide.png");
}

TEST_F(MenuOpeningTest, AReturningPlayerGetsTheSignInASecondAfterStartUp) {
    foundation::EncryptedPrefs::SetLong(std::string(Utils::LastSignTime), ui::TimeUtil::Timestamp() - 86400);
    foundation::EncryptedPrefs::SetInt(std::string(Utils::SignDayNum), 1);
    StartToMainMenu();
    EXPECT_EQ(OnTop<BeginnerGuid1Dialog>(), nullptr);
    test.StepSeconds(1.2);  // game time, which the opening step waits on
    ASSERT_NE(DailySignDialog::Ins(), nullptr);
    test.StepFrames(3);
    Screenshot("menu-sign-in.png");
    input.Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));  // the back key closes it
    test.StepFrames(1);
    input.Inject(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    test.StepFrames(2);
    EXPECT_EQ(DailySignDialog::Ins(), nullptr);
    EXPECT_NE(MainBoardOnTop(), nullptr);
}

TEST_F(MenuOpeningTest, TheMainMenusButtonsOpenTheShopTheSettingsAndTheSignIn) {
    StartToMainMenu();
    MainBoard* board = MainBoardOnTop();
    const auto press = [&](const engine::Ref<engine::Image>& image) {
        Click(image->sceneObject()->GetComponent<engine::Button>());
        test.StepFrames(3);
    };
    press(board->ShopButton);
    ASSERT_NE(ShopBoard::Ins(), nullptr);
    Screenshot("menu-shop.png");
    ShopBoard::Ins()->BackMainBoardClick();
    test.StepFrames(2);
    ASSERT_EQ(MainBoardOnTop(), board);

    press(board->SettingButton);
    EXPECT_NE(OnTop<SettingDialog>(), nullptr);
    ModMenu::Ins()->Back(true);
    test.StepFrames(2);

    press(board->SignButton);
    ASSERT_NE(DailySignDialog::Ins(), nullptr);
    EXPECT_FALSE(DailySignDialog::Ins()->buttons->activeSelf());  // signed today
    const auto events = client_test::HostAnalytics();
    for (const char* key : {"商店按钮", "设置按钮", "签到按钮"})
        EXPECT_EQ(std::count(events.begin(), events.end(), std::string("主界面|") + key + "=1"), 1) << key;
}

}  // namespace
}  // namespace screens_test
