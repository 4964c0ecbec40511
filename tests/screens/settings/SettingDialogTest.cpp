/*
 * Opens the settings dialog in a test screen layer and checks its sound switch, redeem codes,
 * language list, feedback button and pictures, then SettingToggle by itself. The dialog tests get
 * it through Open, act on it by clicks, presses or direct calls, and read the result from the
 * audio channels, the diamond balance, the stored language, the last tip and the recorded
 * analytics. Redeeming a code is asynchronous, so those tests step frames until redeeming() is
 * false before they look at the balance or the tip.
 */
#include "screens/settings/SettingDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client/account/OrlentUI.h"
#include "client/screenkit/ClientScreens.h"
#include "engine/ui/Toggle.h"
#include "foundation/security/EncryptedPrefs.h"
#include "framework/gamecenter/QuorvaCenter.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/run/Utils.h"
#include "screens/settings/LangItem.h"
#include "screens/settings/SettingDialogTemplate.h"
#include "screens/settings/SettingToggle.h"
#include "tests/client/HostAnalytics.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/ui/support/Screenshot.h"
#include "ui/audio/AudioManager.h"

namespace {

using framework::localization::LanguageEnum;
using framework::localization::LocalizedUtil;
using Game::Utils;

struct SettingDialogTest : ::testing::Test {
    screens_test::ScreensFixture screens;
    // Borrowed from the audio manager's own accessor in SetUp; the fixture does not delete it.
    ui::AudioManager* audio = nullptr;

    void SetUp() override {
        RegisterSettingDialogTemplate();
        screens.Start();
        audio = &ui::AudioManager::EnsureCreated();
    }
    // Show returns nothing that is used here, so the dialog is looked up by type in the layer once
    // two frames have let it open. A null result means that no dialog is there.
    SettingDialog* Open() {
        SettingDialog::Show();
        screens.test.StepFrames(2);
        return screens.layer->sceneObject()->GetComponentInChildren<SettingDialog>();
    }
    // Compares whole event strings. The "=1" at the end of an event is part of its text, while the
    // result is how often that exact text was recorded.
    static int Count(const std::string& event) {
        const auto events = client_test::HostAnalytics();
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    // Types the code and taps the redeem button.
    void Redeem(SettingDialog& dialog, const std::string& code) {
        dialog.cdkText->SetText(code);
        screens.Click(dialog.cdkBtn.Get());
    }
};

TEST_F(SettingDialogTest, TheSoundSwitchFlipsEachChannelByItselfAndIsRecorded) {
    // Silencing the music first puts the two channels in opposite states. One tap must then take
    // the effects from 1 to 0 and the music from 0 to 1, which a switch that set both to one value
    // would fail.
    audio->MusicPlayer->SetVol(0);
    SettingDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->soundOnObj->activeSelf());
    // Opening the dialog already records the On event once, before any tap, which is why the count
    // after the second tap is 2.
    EXPECT_EQ(Count("设置界面 |声音On=1"), 1);
    screens.Click(dialog->soundBtn.Get());
    EXPECT_EQ(audio->SfxPlayer->Vol(), 0);
    EXPECT_EQ(audio->MusicPlayer->Vol(), 1);
    // The shown node follows the effects channel: Off is visible here although the music has just
    // come on.
    EXPECT_TRUE(dialog->soundOffObj->activeSelf());
    EXPECT_FALSE(dialog->soundOnObj->activeSelf());
    EXPECT_EQ(Count("设置界面 |声音Off=1"), 1);
    screens.Click(dialog->soundBtn.Get());
    EXPECT_EQ(audio->SfxPlayer->Vol(), 1);
    EXPECT_EQ(audio->MusicPlayer->Vol(), 0);
    EXPECT_EQ(Count("设置界面 |声音On=1"), 2);
}

TEST_F(SettingDialogTest, ACodeRedeemedAtTheGameCenterCreditsItsDiamondsOnce) {
    screens.peer.AddRedeemCode("GIFT-2027", 250);
    SettingDialog* dialog = Open();
    dialog->cdkText->SetText("GIFT-2027");
    // Both presses are made with no frame stepped in between, so the second one falls while the
    // first request is still pending.
    dialog->cdkBtn->Press();
    EXPECT_TRUE(dialog->redeeming());
    dialog->cdkBtn->Press();  // pending: ignored
    screens.StepUntil([&] { return !dialog->redeeming(); });
    // A few more frames give a second credit time to arrive; two accepted presses would lead to
    // more than one request for the 250.
    screens.test.StepFrames(5);
    EXPECT_EQ(Utils::GetDiamonds(), 250);
    EXPECT_EQ(dialog->cdkText->text(), "GIFT-2027");  // kept
    EXPECT_EQ(Count("设置界面 |兑换码=1"), 1);
    // The events may tell that a code was redeemed but must not carry the code itself.
    for (const std::string& event : client_test::HostAnalytics())
        EXPECT_EQ(event.find("GIFT-2027"), std::string::npos) << event;

    Redeem(*dialog, "GIFT-2027");  // used up: the service's own text
    screens.StepUntil([&] { return !dialog->redeeming(); });
    EXPECT_EQ(screens.LastTip(), "Invalid redeem code");
    EXPECT_EQ(Utils::GetDiamonds(), 250);
}

TEST_F(SettingDialogTest, OnlyAPositiveAmountIsCredited) {
    screens.peer.AddRedeemCode("ZERO", 0);
    screens.peer.AddRedeemCode("MINUS", -500);
    // With 100 diamonds to begin with there is something to lose: crediting MINUS would take 500
    // away, so the balance must still read 100 after both codes.
    Utils::AddDiamond(100);
    SettingDialog* dialog = Open();
    for (const char* code : {"ZERO", "MINUS"}) {
        Redeem(*dialog, code);
        screens.StepUntil([&] { return !dialog->redeeming(); });
        EXPECT_EQ(Utils::GetDiamonds(), 100) << code;
    }
}

TEST_F(SettingDialogTest, AnEmptyCodeShowsTheTipAndADeadServiceItsError) {
    SettingDialog* dialog = Open();
    Redeem(*dialog, "");
    // An empty code is turned down on the spot: no request becomes pending, and no redeem event is
    // recorded.
    EXPECT_FALSE(dialog->redeeming());
    EXPECT_EQ(screens.LastTip(), LocalizedUtil::T("UI_SETTINGDIALOG_ONCDKBTNCLICK"));
    EXPECT_EQ(Count("设置界面 |兑换码=1"), 0);

    VyPlugin::QuorvaCenter::SetBaseURL("http://127.0.0.1:9");  // nothing listens there
    Redeem(*dialog, "GIFT");
    // A failed connection must also end the pending state, or the button would go on ignoring
    // presses.
    screens.StepUntil([&] { return !dialog->redeeming(); });
    EXPECT_FALSE(dialog->redeeming());
    EXPECT_FALSE(screens.LastTip().empty());
    // The wording of a connection error is left open. It has to be some text, and not the tip for
    // an empty code.
    EXPECT_NE(screens.LastTip(), LocalizedUtil::T("UI_SETTINGDIALOG_ONCDKBTNCLICK"));
    EXPECT_EQ(Utils::GetDiamonds(), 0);
}

TEST_F(SettingDialogTest, TheCurrentLanguageIsTickedAndAnotherIsStoredForTheRestart) {
    SettingDialog* dialog = Open();
    std::vector<LangItem*> items = dialog->sceneObject()->GetComponentsInChildren<LangItem>();
    ASSERT_EQ(items.size(), 3u);
    // The first item is the running language, en, and the second is zh. Tapping the ticked item
    // stores nothing, while tapping the other writes "zh" under "lang", the key from which
    // screens::StartLanguage chooses the language at start-up.
    EXPECT_TRUE(items[0]->isOn());
    EXPECT_TRUE(items[0]->tick->activeSelf());
    EXPECT_FALSE(items[1]->tick->activeSelf());
    items[0]->OnClick();
    EXPECT_EQ(foundation::EncryptedPrefs::GetString("lang", ""), "");
    items[1]->OnClick();
    EXPECT_EQ(foundation::EncryptedPrefs::GetString("lang", ""), "zh");
    EXPECT_EQ(Count("设置界面 |zh=1"), 1);
}

TEST_F(SettingDialogTest, FeedbackOpensTheAccountServicesAboutPage) {
    // SetUp itself registers just the settings template, and the feedback button opens a page from
    // the client's screens, so these are registered before the tap.
    RegisterClientScreens();
    SettingDialog* dialog = Open();
    screens.Click(dialog->feedBackBtn.Get());
    screens.test.StepFrames(2);
    auto* about = screens.layer->sceneObject()->GetComponentInChildren<OrlentUI>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->uiType, OrlentUIType::About);
    EXPECT_EQ(Count("设置界面 |反馈按钮=1"), 1);
}

TEST_F(SettingDialogTest, ScreenshotsInEnglishAndChinese) {
    for (const auto& [language, file] : {std::pair{LanguageEnum::en, "settings-en.png"}, std::pair{LanguageEnum::zh, "settings-zh.png"}}) {
        // The tables are loaded before the dialog opens, so its texts are built in the language of
        // the picture.
        testing_support::TextTables::Load(language);
        SettingDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        screens.test.StepFrames(3);
        EXPECT_TRUE(ui_test::Screenshot(*screens.render, file)) << file;
        // The dialog is closed before the next round; otherwise the lookup by type in Open could
        // find the old one, still in the former language.
        screens.layer->Back(true);
        screens.test.StepFrames(2);
    }
}

TEST(SettingToggleTest, ShowsTheOnOrOffNodeFromTheFirstChange) {
    testing_support::TestEngine test;
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Switch");
    // The toggle sits on the same object as SettingToggle, which is handed the two nodes but no
    // toggle.
    auto* toggle = object->AddComponent<engine::Toggle>();
    engine::SceneObject* on = engine::SceneObject::Create("on");
    engine::SceneObject* off = engine::SceneObject::Create("off");
    auto* picture = object->AddComponent<SettingToggle>();
    picture->onNode = on;
    picture->offNode = off;
    EXPECT_TRUE(on->activeSelf());  // the template's state until the first change
    EXPECT_TRUE(off->activeSelf());
    toggle->SetIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    toggle->SetIsOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

}  // namespace
