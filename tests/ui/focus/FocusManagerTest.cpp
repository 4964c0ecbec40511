/*
 * Runs whole screens of buttons through the focus manager, from injected keys to the clicks they
 * cause. New items register over a few frames, grouped in containers by root, and the manager then
 * chooses the current item from the topmost container; arrows move on from there and OK clicks the
 * button. Tests therefore call Settle after building or removing a screen, and wait 0.2 s before
 * an early OK so that its release is not dropped by the start guard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "tests/ui/focus/FocusScene.h"
#include "ui/focus/FocusCancelItem.h"
#include "ui/focus/FocusHomeItem.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusMenuItem.h"
#include "ui/focus/FocusShieldCancelItem.h"
#include "ui/focus/EnableOnFocusable.h"
#include "ui/focus/DisableOnFocusable.h"

using engine::KeyCode;
using focus_test::FocusScene;
using ui::focus::FocusItem;
using ui::focus::FocusManager;
using ui::focus::FocusRoot;

namespace {

// A screen of three buttons in a row and one below the middle:
//   [Play] [Shop] [Rank]
//          [Quit]
struct MenuScreen {
    FocusRoot* root;
    FocusItem* play;
    FocusItem* shop;
    FocusItem* rank;
    FocusItem* quit;
    // Indexed in the order play, shop, rank, quit. The buttons keep pointers into this array, so a
    // MenuScreen must not be moved or copied once built.
    int clicks[4] = {0, 0, 0, 0};

    explicit MenuScreen(FocusScene& scene, const std::string& name = "Menu", int priority = 0, int layer = 0) {
        root = scene.AddRoot(name, priority, layer);
        play = scene.AddButton(root, name + ".Play", {-300, 0}, &clicks[0]);
        shop = scene.AddButton(root, name + ".Shop", {0, 0}, &clicks[1]);
        rank = scene.AddButton(root, name + ".Rank", {300, 0}, &clicks[2]);
        quit = scene.AddButton(root, name + ".Quit", {0, -300}, &clicks[3]);
    }
};

TEST(FocusManager, ArrowsMoveTheFocusAndOkPressesTheButtonThroughTheEventSystem) {
    FocusScene scene;
    MenuScreen menu(scene);
    scene.Settle();
    EXPECT_EQ(scene.Focused(), "Menu.Play") << "re-evaluation takes the first item";

    // A repeated key at the edge, such as Down on Quit or Right on Rank, must leave the focus
    // where it is.
    const std::pair<KeyCode, const char*> moves[] = {
        {KeyCode::RightArrow, "Menu.Shop"}, {KeyCode::DownArrow, "Menu.Quit"}, {KeyCode::DownArrow, "Menu.Quit"},
        {KeyCode::UpArrow, "Menu.Shop"},    {KeyCode::RightArrow, "Menu.Rank"}, {KeyCode::RightArrow, "Menu.Rank"},
        {KeyCode::LeftArrow, "Menu.Shop"},
    };
    for (auto [key, expected] : moves) {
        scene.Key(key);
        EXPECT_EQ(scene.Focused(), expected) << engine::KeyCodeName(key);
    }
    // No extra wait is needed here, because the seven keys above took 21 frames, about 0.35 s.
    scene.Key(KeyCode::Return);
    EXPECT_EQ(menu.clicks[1], 1);
    EXPECT_EQ(menu.clicks[0] + menu.clicks[2] + menu.clicks[3], 0);
    EXPECT_TRUE(menu.shop->FirstFocus);
}

TEST(FocusManager, WithTheSwitchOffNothingRegistersAndKeysDoNothing) {
    FocusScene scene(false);
    MenuScreen menu(scene);
    scene.Settle();
    scene.Key(KeyCode::RightArrow);
    scene.test.StepSeconds(0.2);
    scene.Key(KeyCode::Return);
    EXPECT_EQ(scene.Focused(), "none");
    EXPECT_TRUE(scene.manager->Containers.empty());
    EXPECT_EQ(menu.clicks[0] + menu.clicks[1], 0);
}

TEST(FocusManager, SwitchingOnAgainConnectsTheKeysOnce) {
    FocusScene scene;
    // If the second switching-on added the key handlers again, one press to the right would go
    // from Play past Shop to Rank, and one OK would click twice.
    scene.manager->SetEnable(false);
    scene.manager->SetEnable(true);
    MenuScreen menu(scene);
    scene.Settle();
    scene.Key(KeyCode::RightArrow);
    EXPECT_EQ(scene.Focused(), "Menu.Shop") << "one press, one step";
    scene.test.StepSeconds(0.2);
    scene.Key(KeyCode::Return);
    EXPECT_EQ(menu.clicks[1], 1) << "one press, one click";
}

TEST(FocusManager, TheTopmostRootKeepsTheFocusAndARootLayerJoinsScreens) {
    // A dialog of priority 1 over the menu: the focus goes to it and stays within it.
    {
        FocusScene scene;
        MenuScreen menu(scene);
        scene.Settle();
        MenuScreen dialog(scene, "Dialog", 1);
        scene.Settle();
        EXPECT_EQ(scene.Focused(), "Dialog.Play");
        // Quit lies diagonally below Play, at 45 degrees, which still passes the alignment
        // threshold. The menu has a Quit at the same spot, so the name shows that the search
        // stayed in the dialog, even though both roots have the default layer 0.
        scene.Key(KeyCode::DownArrow);
        EXPECT_EQ(scene.Focused(), "Dialog.Quit");
    }
    // Two roots of layer 2 side by side: the keys move across both; re-evaluation looks at both
    // only while the topmost has priority 0.
    for (int priority : {0, 1}) {
        FocusScene scene;
        FocusRoot* left = scene.AddRoot("Left", 0, 2);
        FocusItem* a = scene.AddButton(left, "A", {-300, 0});
        FocusRoot* right = scene.AddRoot("Right", priority, 2);
        FocusItem* b = scene.AddButton(right, "B", {300, 0});
        // A is forced in both rounds. With priority 0 both roots are looked at and A wins; with
        // priority 1 only the right root is, so B gets the focus and the force on A has no effect.
        a->ForceFirstFocus = true;
        scene.Settle();
        EXPECT_EQ(scene.Focused(), priority == 0 ? "A" : "B") << priority;
        scene.Key(priority == 0 ? KeyCode::RightArrow : KeyCode::LeftArrow);
        EXPECT_EQ(scene.Focused(), priority == 0 ? "B" : "A") << priority;
        (void)b;
    }
}

TEST(FocusManager, TheLaterOfEqualContainersIsTheLastAndEmptiedOnesGo) {
    FocusScene scene;
    MenuScreen first(scene, "First");
    MenuScreen second(scene, "Second");
    MenuScreen third(scene, "Third");
    scene.Settle();
    ASSERT_EQ(scene.manager->Containers.size(), 3u);
    EXPECT_EQ(scene.manager->LastFocusContainer()->Root.Get(), third.root);
    for (MenuScreen* screen : {&second, &third}) {
        // Only the items are destroyed and the roots stay, so it is the lack of items that makes a
        // container go.
        for (FocusItem* item : {screen->play, screen->shop, screen->rank, screen->quit})
            engine::Destroy(item->sceneObject());
    }
    // Destroyed now, freed at the frame's end: the lazy clean-up removes both in one pass.
    EXPECT_EQ(scene.manager->LastFocusContainer()->Root.Get(), first.root);
    // Checked after LastFocusContainer, because that call does the removing; before it the count
    // could still be 3.
    EXPECT_EQ(scene.manager->Containers.size(), 1u);
}

TEST(FocusManager, AForcedFirstItemWinsEvenOverTheCurrentOne) {
    FocusScene scene;
    MenuScreen menu(scene);
    scene.Settle();
    scene.Key(KeyCode::RightArrow);
    ASSERT_EQ(scene.Focused(), "Menu.Shop");
    menu.rank->ForceFirstFocus = true;
    // Setting the flag alone moves nothing. This asks for a re-evaluation, which has taken place
    // by the end of the next frame.
    scene.manager->OnUpdateList();
    scene.test.StepFrames(1);
    EXPECT_EQ(scene.Focused(), "Menu.Rank");
    EXPECT_FALSE(menu.rank->UseLerpEffect) << "a re-evaluation jumps the finger";
}

TEST(FocusManager, ARebuiltScreenGetsItsLastPressedItemBack) {
    FocusScene scene;
    {
        MenuScreen menu(scene);
        menu.rank->TraceFirstFocus = true;
        scene.Settle();
        scene.Key(KeyCode::RightArrow);
        scene.Key(KeyCode::RightArrow);
        scene.test.StepSeconds(0.2);
        scene.Key(KeyCode::Return);
        ASSERT_EQ(menu.clicks[2], 1);
        engine::Destroy(menu.root->sceneObject());
        scene.Settle();
        EXPECT_EQ(scene.Focused(), "none");
    }
    MenuScreen rebuilt(scene);
    // The mark is found by the item's path, so the rebuilt screen must use the same names, and
    // tracing must be on before the items settle. Without the mark the focus would go to Play, the
    // first item.
    rebuilt.rank->TraceFirstFocus = true;
    scene.Settle();
    EXPECT_EQ(scene.Focused(), "Menu.Rank");
}

TEST(FocusManager, FocusDelayedStaysWithinTheCurrentRoot) {
    FocusScene scene;
    MenuScreen menu(scene);
    MenuScreen other(scene, "Other");
    scene.Settle();
    scene.manager->Focus(menu.play);
    // The target belongs to another root, so the request is dropped. Five frames are stepped
    // because an accepted request takes effect after four.
    scene.manager->FocusDelayed(other.rank);
    scene.test.StepFrames(5);
    EXPECT_EQ(scene.Focused(), "Menu.Play");
    scene.manager->FocusDelayed(menu.quit);
    scene.test.StepFrames(3);
    EXPECT_EQ(scene.Focused(), "Menu.Play") << "four frames";
    scene.test.StepFrames(1);
    EXPECT_EQ(scene.Focused(), "Menu.Quit");
}

TEST(FocusManager, TheBackKeyPressesTheNewestCancelItemUnlessShielded) {
    for (bool dialogOnTop : {true, false}) {
        FocusScene scene;
        MenuScreen menu(scene, "Menu", 1);
        menu.root->sceneObject()->AddComponent<ui::focus::FocusShieldCancelItem>();
        // The shielded menu has priority 1, so the dialog lies above the shield with 2 and below
        // it with 0. It is built after the menu in both rounds, which leaves the priority as the
        // only difference.
        MenuScreen dialog(scene, "Dialog", dialogOnTop ? 2 : 0);
        dialog.quit->sceneObject()->AddComponent<ui::focus::FocusCancelItem>();
        scene.Settle();
        scene.Key(KeyCode::Escape);
        EXPECT_EQ(dialog.clicks[3], dialogOnTop ? 1 : 0) << dialogOnTop;
    }
}

TEST(FocusManager, MenuAndHomeKeysClickTheirNewestTargets) {
    FocusScene scene;
    MenuScreen menu(scene);
    menu.play->sceneObject()->AddComponent<ui::focus::FocusMenuItem>();
    // Added after the one on play, so this target takes the key alone. Once its object is
    // inactive, the next menu key falls back to play.
    menu.shop->sceneObject()->AddComponent<ui::focus::FocusMenuItem>();
    menu.rank->sceneObject()->AddComponent<ui::focus::FocusHomeItem>();
    scene.Settle();
    scene.Key(KeyCode::Menu);
    scene.Key(KeyCode::Home);
    EXPECT_EQ(menu.clicks[0], 0);
    EXPECT_EQ(menu.clicks[1], 1);
    EXPECT_EQ(menu.clicks[2], 1);
    menu.shop->sceneObject()->SetActive(false);
    scene.Key(KeyCode::RightControl);
    EXPECT_EQ(menu.clicks[0], 1);
}

TEST(FocusManager, ShowHideComponentsFollowTheSwitchWhenEnabled) {
    for (bool on : {true, false}) {
        // The switch is set before the components are added, and no frame is stepped, so they must
        // apply its state as soon as they are added.
        FocusScene scene(on);
        FocusRoot* root = scene.AddRoot("Screen");
        auto* hint = scene.AddButton(root, "hint", {0, 0})->sceneObject();
        auto* touch = scene.AddButton(root, "touch", {0, 200})->sceneObject();
        hint->AddComponent<ui::focus::EnableOnFocusable>();
        touch->AddComponent<ui::focus::DisableOnFocusable>();
        EXPECT_EQ(hint->activeSelf(), on);
        EXPECT_EQ(touch->activeSelf(), !on);
    }
}

TEST(FocusManager, LosingTheLastItemClearsTheFocus) {
    FocusScene scene;
    std::vector<std::string> heard;
    scene.manager->OnLoseFocus = [&] { heard.push_back("lost"); };
    MenuScreen menu(scene);
    menu.play->OnLoseFocus = [&] { heard.push_back("play lost"); };
    scene.Settle();
    // Deactivating the root takes all four items away at once, so there is nothing for the focus
    // to move to.
    menu.root->sceneObject()->SetActive(false);
    scene.Settle();
    EXPECT_EQ(scene.Focused(), "none");
    // Comparing the whole list fixes the order, the item's own callback before the manager's, and
    // shows that each is called exactly once.
    EXPECT_EQ(heard, (std::vector<std::string>{"play lost", "lost"}));
}

}  // namespace
