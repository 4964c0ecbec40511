/*
 * Credits diamonds to the player in a running main menu and checks the counter's text, its pulse
 * and the diamonds that fly to it. The fixture finds the bar once per test; the tests then step
 * game time and read the bar through its counter text and its list of flying diamonds.
 * Expectations are sampled between the stages of the animation, so a change to its timing means
 * revisiting the step lengths. The last test flies a diamond of its own, apart from the bar.
 */
#include "screens/topbar/TopPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/run/Utils.h"
#include "screens/main/MainBoard.h"
#include "screens/topbar/FlyingDiamond.h"
#include "tests/screens/MenuFixture.h"

namespace screens_test {
namespace {

class TopPanelTest : public MenuFixture {
protected:
    void SetUp() override {
        StartToMainMenu();
        // Searches the front group of the last page; if two items carried the panel, the later
        // would win.
        for (const auto& item : ModMenu::Ins()->Pages.back().Groups.front()->Items)
            if (auto* found = item.Instance->GetComponent<TopPanel>()) bar = found;
        ASSERT_NE(bar, nullptr);
    }
    [[nodiscard]] std::string Diamonds() const { return bar->diamondCountText->text(); }
    [[nodiscard]] int FlyingCount() const {
        int alive = 0;
        // Entries can outlive their diamonds, so the list's size tells how many were launched and
        // this count how many still exist.
        for (const auto& diamond : bar->diamondsObj) alive += diamond ? 1 : 0;
        return alive;
    }

    TopPanel* bar = nullptr;
};

TEST_F(TopPanelTest, ACreditPulsesTheCounterAfterASecondAndThenShowsTheNewTotal) {
    EXPECT_EQ(Diamonds(), "0");
    EXPECT_EQ(bar->coinCountText->text(), "0");
    Game::Utils::AddDiamond(30);
    // Samples at 0.9, 1.1 and 1.3 seconds: before the pulse, while the text is enlarged, and after
    // the new total is in.
    test.StepSeconds(0.9);
    EXPECT_EQ(Diamonds(), "0");
    test.StepSeconds(0.2);
    EXPECT_GT(bar->diamondCountText->transform()->localScale().x, 1.1f);
    test.StepSeconds(0.2);
    EXPECT_EQ(Diamonds(), "30");
    EXPECT_EQ(FlyingCount(), 0);  // no start point, no burst
}

TEST_F(TopPanelTest, ACreditWithAStartPointFliesABurstThatLandsOnTheCounter) {
    Game::Utils::AddDiamond(100, engine::Vector3{0, -3, 0});
    test.StepSeconds(0.3);
    const int flying = FlyingCount();
    EXPECT_GE(flying, 2);
    Screenshot("top-bar-burst.png");
    test.StepSeconds(2.5);
    // The bounds are 5 x 2 = 10 and 7 x 4 = 28.
    EXPECT_GE(static_cast<int>(bar->diamondsObj.size()), 10);  // five to seven waves of two to four
    EXPECT_LE(static_cast<int>(bar->diamondsObj.size()), 28);
    EXPECT_EQ(FlyingCount(), 0);
    EXPECT_EQ(Diamonds(), "100");
}

TEST_F(TopPanelTest, ACreditTheCounterAlreadyShowsStillFliesButDoesNotPulse) {
    // Writing the store and refreshing by hand makes the counter read 40 before the event carrying
    // 40 arrives, so there is no change left to pulse for.
    engine::Prefs::SetInt(Game::Utils::PLAYER_PREFS_Diamonds, 40);
    bar->Refresh();
    ASSERT_EQ(Diamonds(), "40");
    EventManager::EventPlayerDiamondChanged.Trigger({40, engine::Vector3{1, 0, 0}});
    test.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(bar->diamondCountText->transform()->localScale().x, 1);
    EXPECT_GT(static_cast<int>(bar->diamondsObj.size()), 0);
}

TEST_F(TopPanelTest, CoveringTheBarStopsItsPulseAndDestroysItsFlyingDiamonds) {
    Game::Utils::AddDiamond(10, engine::Vector3{0, 0, 0});
    test.StepSeconds(0.3);
    ASSERT_GT(FlyingCount(), 0);
    MainBoard::Show();  // a new page covers the old one
    test.StepFrames(2);
    EXPECT_EQ(FlyingCount(), 0);
    EXPECT_TRUE(bar->diamondsObj.empty());
    ModMenu::Ins()->Back(true);  // uncovered: the counter reads the store again
    test.StepFrames(2);
    EXPECT_EQ(Diamonds(), "10");
    Game::Utils::AddDiamond(5);  // still listening, once
    test.StepSeconds(1.4);
    EXPECT_EQ(Diamonds(), "15");
}

TEST_F(TopPanelTest, AFlightLastsOnePointTwoSecondsOfGameTime) {
    const engine::SceneObject* prefab = engine::Resources::LoadTemplate("DiamondPrefab");
    ASSERT_NE(prefab, nullptr);
    engine::SceneObject* diamond = engine::Instantiate(prefab, engine::Vector3{2, -4, 0}, engine::Quaternion::Identity());
    diamond->AddComponent<FlyingDiamond>()->Launch({-1, 8, 0});
    // The Ref turns false once the object is destroyed, so the raw pointer is used only after the
    // check that it still holds. The samples at 1.15 and 1.25 seconds enclose the 1.2 second end.
    engine::Ref<engine::SceneObject> watched(diamond);
    test.StepSeconds(1.15);
    ASSERT_TRUE(watched);
    EXPECT_NEAR(diamond->transform()->position().y, 8, 0.5f);  // landing; flat at the end
    test.StepSeconds(0.1);
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace screens_test
