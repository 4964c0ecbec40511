/*
 * Injects key events into the engine's input and counts the callbacks that the key reader raises
 * for them. The focus switch stays off, so the focus manager does not act on the same keys. The
 * timing tests count in frames of 1/60 s: an OK release is dropped when it comes too soon after
 * the reader's start or after the previous release, while an OK press is always reported here.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/ui/focus/FocusScene.h"
#include "ui/focus/FocusInputListener.h"

using engine::InputEvent;
using engine::KeyCode;
using ui::focus::FocusInputListener;

namespace {

// The key reader with every callback counted by name.
struct ListenerScene : focus_test::FocusScene {
    std::map<std::string, int> raised;

    ListenerScene() : FocusScene(false) {
        FocusInputListener* listener = FocusInputListener::Ins();
        const std::pair<engine::ListenerList<>*, const char*> callbacks[] = {
            {&listener->OnLeft, "left"},       {&listener->OnRight, "right"},   {&listener->OnUp, "up"},
            {&listener->OnDown, "down"},       {&listener->OnPointerDown, "ok down"},
            {&listener->OnPointerUp, "ok up"}, {&listener->OnBackDown, "back down"},
            {&listener->OnBackUp, "back up"},  {&listener->OnMenu, "menu"},   {&listener->OnHome, "home"}};
        // The callbacks hold this, so the scene must stay at the address where it was built. Each
        // one owns a copy of its name, because the array of pairs ends with the constructor.
        for (auto [callback, name] : callbacks) callback->Add([this, name = std::string(name)] { ++raised[name]; });
        test.StepSeconds(0.2);  // past the OK guard of the reader's start
    }
};

TEST(FocusInputListener, EachKeyRaisesItsCallbacks) {
    struct Case {
        KeyCode key;
        // The whole map is compared, so a callback that is not listed fails the case too, and an
        // empty map means that the key raises nothing.
        std::map<std::string, int> expected;
    };
    const std::vector<Case> cases = {
        {KeyCode::RightArrow, {{"right", 1}}},
        {KeyCode::LeftArrow, {{"left", 1}}},
        {KeyCode::UpArrow, {{"up", 1}}},
        {KeyCode::DownArrow, {{"down", 1}}},
        {KeyCode::D, {{"right", 1}}},  // through the "Horizontal" axis
        {KeyCode::S, {{"down", 1}}},   // through the "Vertical" axis
        {KeyCode::Return, {{"ok down", 1}, {"ok up", 1}}},
        {KeyCode::LineFeed, {{"ok down", 1}, {"ok up", 1}}},
        {KeyCode::JoystickButton0, {{"ok down", 1}, {"ok up", 1}}},
        {KeyCode::JoystickButton2, {{"ok down", 1}, {"ok up", 1}}},
        {KeyCode::JoystickButton11, {{"ok down", 1}, {"ok up", 1}}},
        {KeyCode::Escape, {{"back down", 1}, {"back up", 1}}},
        {KeyCode::Pause, {{"back down", 1}, {"back up", 1}}},
        {KeyCode::JoystickButton1, {{"back down", 1}, {"back up", 1}}},
        {KeyCode::JoystickButton10, {{"back down", 1}, {"back up", 1}}},
        {KeyCode::Menu, {{"menu", 1}}},
        {KeyCode::RightControl, {{"menu", 1}}},
        {KeyCode::Home, {{"home", 1}}},
        {KeyCode::LeftControl, {}},
        {KeyCode::Space, {}},
    };
    for (const Case& c : cases) {
        // A new scene for each key starts the counts and the OK timing afresh, so no case can be
        // affected by the release before it.
        ListenerScene scene;
        scene.Key(c.key);
        EXPECT_EQ(scene.raised, c.expected) << engine::KeyCodeName(c.key);
    }
}

TEST(FocusInputListener, AHeldDirectionFiresOncePerPress) {
    ListenerScene scene;
    scene.input.Inject(InputEvent::KeyDown(KeyCode::RightArrow));
    // Half a second of holding, far longer than a tap, must not repeat the direction.
    scene.test.StepFrames(30);
    EXPECT_EQ(scene.raised["right"], 1);
    scene.input.Inject(InputEvent::KeyUp(KeyCode::RightArrow));
    scene.test.StepFrames(2);
    EXPECT_EQ(scene.raised["right"], 1) << "the release of a held key is the same press";
    scene.Key(KeyCode::RightArrow);
    EXPECT_EQ(scene.raised["right"], 2);
}

TEST(FocusInputListener, AnOkReleaseTooSoonAfterTheLastIsIgnored) {
    ListenerScene scene;
    scene.Key(KeyCode::Return);  // up at about 0.23 s
    scene.input.Inject(InputEvent::KeyDown(KeyCode::Return));
    scene.test.StepFrames(1);
    scene.input.Inject(InputEvent::KeyUp(KeyCode::Return));  // 0.05 s after the first up
    scene.test.StepFrames(1);
    // Only the release is guarded: both presses count, but the second release, three frames after
    // the first, does not.
    EXPECT_EQ(scene.raised["ok down"], 2);
    EXPECT_EQ(scene.raised["ok up"], 1);
    scene.test.StepSeconds(0.1);
    // This release comes about 0.18 s after the accepted one and 0.13 s after the ignored one,
    // which is long enough to count again.
    scene.Key(KeyCode::Return);
    EXPECT_EQ(scene.raised["ok up"], 2);
}

TEST(FocusInputListener, AnOkReleaseRightAfterTheStartIsIgnored) {
    focus_test::FocusScene scene(false);
    int ups = 0;
    FocusInputListener::Ins()->OnPointerUp.Add([&] { ++ups; });
    // The release is read in the second frame, about 0.03 s after the start, inside the guard that
    // ListenerScene waits out with its 0.2 s.
    scene.Key(KeyCode::Return);
    EXPECT_EQ(ups, 0);
}

}  // namespace
