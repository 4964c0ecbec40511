#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/native/desktop/DesktopHost.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/run/Utils.h"
#include "screens/dialogs/ExplainDialog.h"
#include "engine/input/InputEvent.h"
#include "screens/dialogs/PauseDialog.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"
#include "screens/dialogs/RevivalDialog.h"
#include "tests/screens/dialogs/DialogFixture.h"
#include "ui/audio/AudioManager.h"

using dialogs_test::DialogFixture;
using Game::Utils;

namespace {

// The revival offer with its two actions writing into `calls`, and whether each ran while the
// dialog was still open.
void ShowRevival(std::vector<std::string>& calls) {
    RevivalDialog::Show(
        [&calls] { calls.push_back(engine::FindObjectOfType<RevivalDialog>() ? "revive (open)" : "revive (closed)"); },
        [&calls] { calls.push_back(engine::FindObjectOfType<RevivalDialog>() ? "over (open)" : "over (closed)"); });
}

// With focus navigation on, an open dialog takes the keys: its buttons hold the focus, and OK on
// the continue button closes the pause.
TEST(InRunDialogsTest, AnOpenDialogTakesTheFocusAndOkPressesItsButton) {
    DialogFixture f;
    ui::focus::FocusManager::Ins()->SetEnable(true);
    PauseDialog::Show();
    f.test.StepSeconds(1.5);
    ASSERT_TRUE(engine::FindObjectOfType<PauseDialog>());
    const auto focused = [] {
        ui::focus::FocusItem* item = ui::focus::FocusManager::Ins()->CurrentFocusItem.Get();
        return item ? item->sceneObject()->name() : std::string("none");
    };
    const auto press = [&](engine::KeyCode key) {
        f.input.Inject(engine::InputEvent::KeyDown(key));
        f.test.StepFrames(1);
        f.input.Inject(engine::InputEvent::KeyUp(key));
        f.test.StepSeconds(0.3);
    };
    EXPECT_EQ(focused(), "CloseBtn") << "the card's first button";
    press(engine::KeyCode::LeftArrow);
    ASSERT_EQ(focused(), "ContinueBtn");
    press(engine::KeyCode::Return);
    EXPECT_FALSE(engine::FindObjectOfType<PauseDialog>());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    ui::focus::FocusManager::Ins()->SetEnable(false);
}

}  // namespace

// Paying needs the whole price; reviving runs while the dialog is open and then closes it, giving
// up closes it first.
TEST(InRunDialogsTest, RevivalPaysRevivesOrGivesUp) {
    struct Case {
        int diamonds;
        const char* button;
        std::vector<std::string> calls;
        int diamondsAfter;
        bool open;
    } cases[] = {
        {100, "dialogBG/CostBtn", {"revive (open)"}, 0, false},
        {99, "dialogBG/CostBtn", {}, 99, true},
        {500, "dialogBG/CloseBtn", {"over (closed)"}, 500, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        DialogFixture f;
        engine::Prefs::SetInt(Utils::PLAYER_PREFS_Diamonds, c.diamonds);
        ShowRevival(calls);
        f.test.StepFrames(1);
        f.Click<RevivalDialog>(c.button);
        f.test.StepFrames(2);
        EXPECT_EQ(calls, c.calls) << c.diamonds << " " << c.button;
        EXPECT_EQ(Utils::GetDiamonds(), c.diamondsAfter);
        EXPECT_EQ(engine::FindObjectOfType<RevivalDialog>() != nullptr, c.open) << c.diamonds << " " << c.button;
        if (c.diamonds == 99) {
            EXPECT_TRUE(f.log.Contains("Not enough diamonds"));
        }
    }
}

// A finished video revives only while the offer is still open; one that finishes after the player
// gave up revives nothing.
TEST(InRunDialogsTest, AVideoThatFinishesAfterGivingUpRevivesNothing) {
    for (const bool giveUpFirst : {false, true}) {
        std::vector<std::string> calls;
        DialogFixture f;
        DesktopHost::Instance().Script("showVideoAds", {.delaySeconds = 0.3f, .reply = R"({"Status":true})"});
        ShowRevival(calls);
        f.test.StepFrames(1);
        f.Click<RevivalDialog>("dialogBG/VideoBtn");
        if (giveUpFirst) f.Click<RevivalDialog>("dialogBG/CloseBtn");
        f.test.StepUntil([&] { return !calls.empty() && !engine::FindObjectOfType<RevivalDialog>(); },
                         std::chrono::seconds(3));
        f.test.StepUntil([] { return false; }, std::chrono::milliseconds(600));  // the reply is due by now
        const std::vector<std::string> expected =
            giveUpFirst ? std::vector<std::string>{"over (closed)"} : std::vector<std::string>{"revive (open)"};
        EXPECT_EQ(calls, expected) << (giveUpFirst ? "gave up first" : "watched");
    }
}

// The back key gives up (the result dialog follows), never a bare close that strands the run.
TEST(InRunDialogsTest, TheBackKeyGivesUpTheRevival) {
    std::vector<std::string> calls;
    DialogFixture f;
    ShowRevival(calls);
    f.test.StepFrames(1);
    f.PressBack();
    EXPECT_EQ(calls, std::vector<std::string>{"over (closed)"});
    EXPECT_FALSE(engine::FindObjectOfType<RevivalDialog>());
    EXPECT_FALSE(f.Showing("AlphaBG"));
}

// Pause and rules each give back the time scale they found, however they are closed: rules over
// a pause leave the game paused, and a scale some other holder set is kept.
TEST(InRunDialogsTest, PauseAndRulesRestoreTheTimeScaleTheyFound) {
    DialogFixture f;
    PauseDialog::Show();
    f.test.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ExplainDialog::Show();
    f.test.StepFrames(1);
    f.Click<ExplainDialog>("dialogBG/CloseBtn");  // its back button
    f.test.StepFrames(1);
    EXPECT_FALSE(engine::FindObjectOfType<ExplainDialog>());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the pause still holds the game";
    f.PressBack();  // the pause dialog's back button takes the key
    EXPECT_FALSE(engine::FindObjectOfType<PauseDialog>());
    EXPECT_EQ(engine::Time::timeScale(), 1);

    engine::Time::SetTimeScale(0.5f);
    PauseDialog::Show();
    f.test.StepFrames(1);
    f.Click<PauseDialog>("dialogBG/ContinueBtn");
    f.test.StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// Each channel flips by itself; the mark shows while the effects are silent.
TEST(InRunDialogsTest, TheSoundButtonFlipsEachChannel) {
    DialogFixture f;
    ui::AudioManager& audio = ui::AudioManager::EnsureCreated();
    audio.SfxPlayer->SetVol(1);
    audio.MusicPlayer->SetVol(0);
    PauseDialog::Show();
    f.test.StepFrames(1);
    auto* dialog = engine::FindObjectOfType<PauseDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->soundOffObj->activeSelf());
    f.Click<PauseDialog>("dialogBG/SoundBtn");
    EXPECT_EQ(audio.SfxPlayer->Vol(), 0);
    EXPECT_EQ(audio.MusicPlayer->Vol(), 1);
    EXPECT_TRUE(dialog->soundOffObj->activeSelf());
}
