/*
 * Tests the menu stack's back key and screen-show effects, tab switching, query-driven visibility
 * and time formatting. The menu tests share a fixture that builds a stack on the tips scene,
 * pushes instances of one screen template and drives input by stepping frames. The other tests
 * build their own objects, most of them under a bare test engine. Expectations are read either
 * straight after a call, which proves the effect is immediate, or after stepped time, which proves
 * it finishes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/widgets/TipsScene.h"
#include "ui/stack/UIStack.h"
#include "ui/tween/TweenScale.h"
#include "ui/widgets/Black.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/MenuLayer.h"
#include "ui/widgets/ShowByFunc.h"
#include "ui/widgets/TabBtn.h"
#include "ui/widgets/TimeUtil.h"
#include "ui/widgets/TweenOnUIShow.h"
#include "ui/widgets/UIFadeIn.h"

using namespace engine;
using namespace ui;

namespace {

// The tips scene with a menu layer over the whole canvas and a screen template "Test/Screen".
struct MenuTest : ::testing::Test {
    ui_test::TipsScene tips;
    UIStack* menu = nullptr;

    MenuTest() {
        RectTransform* rect = ui_test::AddRect(tips.scene.root(), "Menu", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        rect->sceneObject()->AddComponent<Canvas>();
        menu = rect->sceneObject()->AddComponent<UIStack>();
        MenuLayer::Register(*menu);
        Resources::RegisterTemplate("Test/Screen", [] {
            // The template carries all three effect components, so covering with it exercises the
            // tweener reset and the black fade together.
            SceneObject* screen = SceneObject::CreateWith<RectTransform>("Screen");
            screen->AddComponent<TweenScale>()->from = {0, 0, 1};
            screen->AddComponent<TweenOnUIShow>();
            screen->AddComponent<UIFadeIn>();
            return screen;
        });
    }
    std::shared_ptr<UIGroup> Cover() { return menu->Cover({Resources::LoadTemplate("Test/Screen")}, false, {}); }
    // The release and its extra frame matter: without them the key would still be held, and a
    // second call would not be a fresh press.
    void PressBack() {
        tips.scene.input.Inject(InputEvent::KeyDown(KeyCode::Escape));
        tips.scene.test.StepFrames(1);
        tips.scene.input.Inject(InputEvent::KeyUp(KeyCode::Escape));
        tips.scene.test.StepFrames(1);
    }
};

class Settings : public Behaviour {
public:
    bool soundOn = true;
};

}  // namespace

TEST_F(MenuTest, OnePressOfTheBackKeyTakesOneStepHoweverManyBackButtons) {
    Cover();
    Cover();
    Cover();
    // If each button acted on the press by itself, one press would remove three pages. The counts
    // 3, 2, 1 show that a press is consumed once.
    for (int i = 0; i < 3; ++i) SceneObject::Create("back")->AddComponent<MenuBackBtn>();
    PressBack();
    EXPECT_EQ(menu->Pages.size(), 2u);
    PressBack();
    EXPECT_EQ(menu->Pages.size(), 1u);
}

TEST_F(MenuTest, AShownScreenPlaysItsTweenersAndFadesInFromBlack) {
    Cover();
    SceneObject* screen = menu->Pages.back().Groups.back()->Items.front().Instance.Get();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->GetComponent<TweenScale>()->enabled());
    // No frame has been stepped since the cover, so the scale must already be at the tweener's
    // start value; otherwise the screen would flash at full size first.
    EXPECT_EQ(screen->transform()->localScale(), Vector3(0, 0, 1));  // reset to its beginning
    EXPECT_TRUE(Black::Ins()->sceneObject()->activeSelf());
    // Long enough for both the scale tween and the fade to end, after which the fader's object is
    // switched off again.
    tips.scene.test.StepSeconds(1.1);
    EXPECT_EQ(screen->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(Black::Ins()->sceneObject()->activeSelf());
}

TEST(TabBtnTest, ActivatingATabSwitchesTheOthersOffFirst) {
    testing_support::TestEngine test;
    std::vector<std::string> heard;
    SceneObject* row = SceneObject::CreateWith<RectTransform>("row");
    TabBtn* tabs[3];
    SceneObject* pages[3];
    for (int i = 0; i < 3; ++i) {
        SceneObject* object = SceneObject::CreateWith<RectTransform>("tab" + std::to_string(i));
        object->transform()->SetParent(row->transform());
        object->AddComponent<Image>();
        object->AddComponent<Toggle>();
        tabs[i] = object->AddComponent<TabBtn>();
        tabs[i]->customArg = std::to_string(i);
        pages[i] = SceneObject::Create("page" + std::to_string(i));
        tabs[i]->contents = {pages[i]};
        // Each event is recorded as the tab's argument plus a sign, so one list captures both the
        // order and the direction of the changes.
        tabs[i]->onActiveChange.Add([&heard](bool active, const std::string& arg) {
            heard.push_back(arg + (active ? "+" : "-"));
        });
    }
    tabs[0]->SetActive(true);
    // Drops the events from activating tab 0, leaving just those of the switch to tab 1.
    heard.clear();
    tabs[1]->SetActive(true);
    // Tab 2 was not the active one, yet it reports "2-" too: the switch-off goes to every other
    // tab, and the new tab reports last.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2-", "1+"}));
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_TRUE(tabs[1]->isActived);
    EXPECT_FALSE(tabs[0]->isActived);
}

TEST(ShowByFuncTest, ShowsByTheAnswerAndReportsAMissingOrWrongQuery) {
    testing_support::TestEngine test;
    testing_support::LogCapture log;
    ShowByFunc::RegisterQuery<Settings>("IsSoundOn", [](Settings& s) { return s.soundOn; });
    ShowByFunc::RegisterQuery<Settings>("Volume", [](Settings&) { return 0.5f; });
    auto* settings = SceneObject::Create("settings")->AddComponent<Settings>();
    settings->soundOn = false;

    auto make = [&](const std::string& query, bool show) {
        SceneObject* object = SceneObject::Create("badge");
        // The object is inactive while the component is added and filled in, so the query first
        // runs at the activation below, with target, name and flag all set.
        object->SetActive(false);
        auto* byFunc = object->AddComponent<ShowByFunc>();
        byFunc->InvokeTarget = settings;
        byFunc->FuncName = query;
        byFunc->Show = show;
        SceneObject* target = SceneObject::Create("target");
        byFunc->Targets = {target};
        object->SetActive(true);
        return target;
    };
    // The sound is off, so the answer is false. The target is active when the answer equals Show:
    // false against true hides it, false against false shows it.
    EXPECT_FALSE(make("IsSoundOn", true)->activeSelf());
    EXPECT_TRUE(make("IsSoundOn", false)->activeSelf());
    // With an unknown name or a non-bool answer there is nothing to compare, so the target keeps
    // the active state it was created with and an error is logged.
    EXPECT_TRUE(make("Missing", true)->activeSelf());
    EXPECT_TRUE(log.Contains("Settings.Missing not found!", LogLevel::Error));
    EXPECT_TRUE(make("Volume", true)->activeSelf());
    EXPECT_TRUE(log.Contains(".Volume should return bool!", LogLevel::Error));
}

TEST(TimeUtilTest, FormatsUnixSecondsInUtc) {
    EXPECT_EQ(TimeUtil::FormatTime(0), "1970-01-01 00:00:00");
    // The instant is 22:13:20 UTC: "h" turns 22 into 10 with "tt" giving PM, and the quoted word
    // is copied literally rather than read as format letters.
    EXPECT_EQ(TimeUtil::FormatTime(1700000000, "yyyy/M/d h:mm tt 'at' ss"), "2023/11/14 10:13 PM at 20");
    testing_support::TestEngine test;
    EXPECT_LE(TimeUtil::TodayStamp(), TimeUtil::Timestamp());
    // The start of today lies at or before now and less than one day of 86400 seconds behind it.
    EXPECT_GT(TimeUtil::TodayStamp(), TimeUtil::Timestamp() - 86400);
}
