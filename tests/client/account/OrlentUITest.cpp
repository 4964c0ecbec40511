/*
 * Drives the account screen as a player would: clicks and typed text enter through the event
 * system, requests go to the loopback peer, and the tests read back the visible page, the toast,
 * the recorded results and the requests. The fixture's constructor starts the client, Open shows a
 * page, and ClickOn and Type act on its widgets. ClickAndWait is for buttons that do send a
 * request; where a check is expected to stop the action, plain ClickOn is used and the toast is
 * read at once. Scripted answers have to be set before the click that needs them.
 */
#include "client/account/OrlentUI.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "client/account/OrlentLogin.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/client/account/AccountFixture.h"
#include "tests/support/TextTables.h"
#include "tests/ui/support/Screenshot.h"

namespace {

using account_test::AccountFixture;
using foundation::json::JObjectPtr;
using testing_support::AccountServicePeer;

// The Chinese text of a key, as the screen shows it.
std::string T(const char* key) { return framework::localization::LocalizedUtil::T(key); }

// The account screen opened on the test menu layer, driven through SDL's event queue, the input
// system and the event system.
struct OrlentUITest : ::testing::Test, AccountFixture {
    // SDL counts the starts of a subsystem, so the quit in the destructor balances this one and
    // leaves the events running for others that started them.
    OrlentUITest() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        StartClient(R"({"TrevokAppID":"app-7"})");
        StepUntil([] { return Client::IsInited(); });
    }
    ~OrlentUITest() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Opens the screen on a page; every login result it hands back is recorded.
    OrlentUI* Open(OrlentUIType type) {
        // Stays null when the screen was not shown, which is why callers assert on it. It is read
        // only after a frame has been stepped.
        OrlentUI* shown = nullptr;
        // A null result is recorded as "none", so closing without a log-in leaves an entry that
        // can be counted, unlike a callback that never ran.
        OrlentUI::Show("app-7", [this](const JObjectPtr& r) { results.push_back(r ? r->ToString() : "none"); }, type,
                       [&](OrlentUI* s) { shown = s; });
        scene.test.StepFrames(1);
        return shown;
    }

    // Aims at the middle of the widget's rect, which need not be where its pivot lies: the centre
    // goes from the rect's own space to world space and then to screen pixels. The canvases are
    // updated first, since a page that has just changed could still have its old layout and the
    // click would miss.
    void ClickOn(const engine::Component& widget) {
        engine::Canvas::ForceUpdateCanvases();
        const auto* rect = engine::RectTransform::Of(&widget);
        const engine::Rect area = rect->rect();
        const engine::Vector3 centre = rect->TransformPoint({area.center().x, area.center().y, 0});
        scene.Click(scene.canvas->WorldToScreenPoint(centre));
    }
    // Focuses the field by a click and types text into it as SDL text events.
    void Type(engine::InputField& field, const std::string& text) {
        // Text events go to the focused field, so the click has to come before the event is
        // pushed.
        ClickOn(field);
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // The buffer of an SDL 2 text event has 32 bytes, which leaves 31 for the text; anything
        // longer is cut. Chinese characters take three bytes each in UTF-8, so ten of them fit (30
        // bytes) and an eleventh would be cut apart.
        std::strncpy(event.text.text, text.c_str(), sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
        scene.test.StepFrames(1);
    }
    // Clicks a button that sends a request, then steps until its answer shows: a toast, a
    // result, or another page.
    void ClickAndWait(const engine::Component& button) {
        // The second wait below ends on any toast, so one left from an earlier click would end it
        // before the answer had been handled.
        ClearToast();
        const std::string page = screenPage();
        const std::size_t before = peer.server.Requests().size();
        ClickOn(button);
        // Waits first for the request to arrive and then for its visible effect. The results are
        // not cleared here, so they must be empty before the call; an older entry would end the
        // second wait at once. A screen that closes counts as a page change, because its page then
        // reads "closed".
        StepUntil([&] { return peer.server.Requests().size() > before; });
        StepUntil([&] { return !Toast().empty() || !results.empty() || screenPage() != page; });
    }
    // Names the first active page in the order listed. "closed" means that no account screen is
    // found under the menu, "none" that there is a screen but none of its five pages is active.
    [[nodiscard]] std::string screenPage() const {
        OrlentUI* screen = menu->sceneObject()->GetComponentInChildren<OrlentUI>();
        if (!screen) return "closed";
        for (const auto& [name, page] : {std::pair{"login", screen->goLogin}, std::pair{"register", screen->goRegister},
                                         std::pair{"bind", screen->goBindCard}, std::pair{"about", screen->goAbout},
                                         std::pair{"reset", screen->goFindPassword}})
            if (page->activeSelf()) return name;
        return "none";
    }

    // As a member it is built after the AccountFixture base but before the constructor's body
    // runs, so the Chinese tables are in place when the client starts.
    testing_support::TextTables texts{framework::localization::LanguageEnum::zh};
    std::vector<std::string> results;
};

}  // namespace

TEST_F(OrlentUITest, RegistrationThenRealNameBindingCloseTheScreenWithTheResult) {
    OrlentUI* screen = Open(OrlentUIType::Login);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screenPage(), "login");
    ClickOn(*screen->btnToRegister);
    EXPECT_EQ(screenPage(), "register");
    Type(*screen->inpRegisterUserName, "player_01");
    Type(*screen->inpRegisterPassword, "pass@1");
    Type(*screen->inpRegisterCheck, "pass@1");
    ClickOn(*screen->btnRegister);  // consent not given yet
    EXPECT_EQ(Toast(), T("UI_ORLENTUI_DOCHECK"));
    EXPECT_NE(Toast(), "UI_ORLENTUI_DOCHECK");  // the localized text, not the key
    EXPECT_TRUE(peer.server.Requests().empty());

    ClickOn(*screen->togRegiserCheck);
    // Stops here if the click missed the toggle. Without consent no request is sent, and
    // ClickAndWait would only run into its time limit.
    ASSERT_TRUE(screen->togRegiserCheck->isOn());
    // The final false marks the new account as not bound, which is what sends the screen on to the
    // binding page.
    peer.Answer("/ucenter/user/register_with_username",
                AccountServicePeer::LoginData("player_01", "pass@1", "open-1", "tok-1", false));
    ClickAndWait(*screen->btnRegister);
    EXPECT_EQ(screenPage(), "bind");  // not bound: the binding page instead of closing
    EXPECT_TRUE(OrlentLogin::UserAgree());
    EXPECT_EQ(OrlentLogin::Username(), "player_01");
    ASSERT_EQ(peer.RequestsTo("/ucenter/user/register_with_username").size(), 1u);
    EXPECT_EQ(peer.RequestsTo("/ucenter/user/register_with_username")[0].FormValue("pwd"), "pass@1");

    Type(*screen->inpCardName, "张三");
    Type(*screen->inpCardID, "11010119900307451X");
    // The name was typed as an SDL text event, so this shows that the UTF-8 text reached the field
    // whole.
    EXPECT_EQ(screen->inpCardName->text(), "张三");
    peer.Answer("/ucenter/user/bind_card", R"({"code":0})");
    ClickAndWait(*screen->btnBindCard);
    scene.test.StepFrames(2);
    EXPECT_EQ(Toast(), "实名注册成功");
    EXPECT_EQ(screenPage(), "closed");
    // One entry although two requests succeeded: the registration alone hands nothing back, and
    // the result comes with the closing. It carries the openid and token that the registration
    // answered with.
    EXPECT_EQ(results, std::vector<std::string>{R"({"type":"trevok","appid":"app-7","openid":"open-1","token":"tok-1"})"});
    EXPECT_EQ(peer.RequestsTo("/ucenter/user/bind_card")[0].FormValue("cardname"), "张三");
}

TEST_F(OrlentUITest, RegistrationChecksGoInOrderAndSendNothing) {
    OrlentUI* screen = Open(OrlentUIType::Register);
    // Consent is given first; otherwise its own toast could appear in place of the one each case
    // expects.
    ClickOn(*screen->togRegiserCheck);
    struct Case {
        const char* name;
        const char* password;
        const char* check;
        const char* toast;
    };
    // The rows also show the order of the checks. With an empty repeat field the two passwords
    // differ as well, yet the toast is the one for the empty field, so that check comes before the
    // comparison. "pass 1" is entered twice so that the space is its only fault, and the last row
    // has two valid passwords that differ.
    const Case cases[] = {
        {"", "pass@1", "pass@1", "UI_ORLENTUI_DOLOGIN"},
        {"player_01", "", "pass@1", "UI_ORLENTUI_DOLOGIN_1"},
        {"player_01", "pass@1", "", "UI_ORLENTUI_DOREGISTER"},
        {"abc", "pass@1", "pass@1", "UI_ORLENTUI_DOREGISTER_1"},
        {"player-01", "pass@1", "pass@1", "UI_ORLENTUI_DOREGISTER_1"},
        {"player_01", "pass 1", "pass 1", "UI_ORLENTUI_DOREGISTER_2"},
        {"player_01", "pass@1", "pass@2", "UI_ORLENTUI_DOREGISTER_3"},
    };
    for (const Case& c : cases) {
        // SetText replaces what the row before left in the field and can also make it empty, which
        // the Type helper is not made for.
        screen->inpRegisterUserName->SetText(c.name);
        screen->inpRegisterPassword->SetText(c.password);
        screen->inpRegisterCheck->SetText(c.check);
        ClearToast();
        ClickOn(*screen->btnRegister);
        EXPECT_EQ(Toast(), T(c.toast)) << c.name << " / " << c.password << " / " << c.check;
    }
    EXPECT_TRUE(peer.server.Requests().empty());
}

TEST_F(OrlentUITest, ConsentComesOnlyFromTheToggleForEveryLogInPath) {
    OrlentUI* screen = Open(OrlentUIType::Login);
    ClickOn(*screen->btnQuickLogin);  // the visitor log-in asks for consent too
    EXPECT_EQ(Toast(), T("UI_ORLENTUI_DOCHECK"));
    EXPECT_TRUE(peer.server.Requests().empty());

    ClickOn(*screen->togLoginCheck);
    // The toggle is on by now, so the request goes out. The refusal shows the service's text,
    // keeps the log-in page open and leaves the consent unrecorded.
    peer.Answer("/ucenter/user/login_with_visitor", R"({"code":7,"msg":"访客登录已关闭"})");
    ClickAndWait(*screen->btnQuickLogin);
    EXPECT_EQ(Toast(), "访客登录已关闭");
    EXPECT_FALSE(OrlentLogin::UserAgree());  // a failed request records nothing
    EXPECT_EQ(screenPage(), "login");

    ClearToast();
    // A visitor account comes without a password. The final true marks it as bound, so the binding
    // page is skipped.
    peer.Answer("/ucenter/user/login_with_visitor",
                AccountServicePeer::LoginData("guest_88", "", "open-g", "tok-g", true));
    ClickAndWait(*screen->btnQuickLogin);
    scene.test.StepFrames(2);
    EXPECT_TRUE(OrlentLogin::UserAgree());
    EXPECT_EQ(screenPage(), "closed");  // bound already: closes with the result
    // The refused attempt before it has handed nothing back.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("open-g"), std::string::npos);
    const auto visitor = peer.RequestsTo("/ucenter/user/login_with_visitor");
    // Both attempts reached the peer, so index 1 below is the one that succeeded.
    ASSERT_EQ(visitor.size(), 2u);
    EXPECT_EQ(visitor[1].FormValue("appid"), "app-7");
    EXPECT_EQ(visitor[1].FormValue("device"), NativeModule::GetDeviceID());
}

TEST_F(OrlentUITest, ClosingOtherwiseHandsBackNoneOnceAndForgetsTheCardNumber) {
    OrlentUI* screen = Open(OrlentUIType::BindCard);
    Type(*screen->inpCardID, "110101199003074518");
    menu->Back(false);  // closed by a back step, kept in the pool
    scene.test.StepFrames(1);
    EXPECT_EQ(results, std::vector<std::string>{"none"});
    // The screen is kept in the pool, so the pointer can still be read after closing. A number
    // left in the field would still be there if this screen were shown again.
    EXPECT_EQ(screen->inpCardID->text(), "");

    // The about page from the settings has no callbacks.
    results.clear();
    OrlentUI::Show("app-7", nullptr, OrlentUIType::About, nullptr);
    scene.test.StepFrames(1);
    OrlentUI* about = menu->sceneObject()->GetComponentInChildren<OrlentUI>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(screenPage(), "about");
    ClickOn(*about->btnClose);
    EXPECT_EQ(screenPage(), "closed");
    // The about page was given no callback, so an entry could only come from the recorder of the
    // first opening being called a second time.
    EXPECT_TRUE(results.empty());
}

TEST_F(OrlentUITest, BindingChecksTheNameAndTheNumberFirst) {
    OrlentUI* screen = Open(OrlentUIType::BindCard);
    struct Case {
        const char* name;
        const char* number;
        const char* toast;
    };
    // Each row has a single fault. The last number has the right length but starts with 0, which
    // the card number pattern refuses.
    for (const Case c : {Case{"", "110101199003074518", "请输入姓名"}, Case{"Zhang San", "110101199003074518", "您输入的姓名不正确"},
                         Case{"张三", "", "请输入身份证号"}, Case{"张三", "010101199003074518", "您输入的身份证号不正确"}}) {
        screen->inpCardName->SetText(c.name);
        screen->inpCardID->SetText(c.number);
        // None of these clicks gets as far as a request, so there is nothing to wait for and the
        // toast is read straight away.
        ClickOn(*screen->btnBindCard);
        EXPECT_EQ(Toast(), c.toast) << c.name << " / " << c.number;
    }
    EXPECT_TRUE(peer.server.Requests().empty());
    EXPECT_EQ(screenPage(), "bind");
}

TEST_F(OrlentUITest, ScreenshotOfTheBindingPageWithChineseTyped) {
    OrlentUI* screen = Open(OrlentUIType::BindCard);
    Type(*screen->inpCardName, "张三丰");
    Type(*screen->inpCardID, "11010119900307451X");
    scene.test.StepFrames(2);
    EXPECT_EQ(screen->inpCardName->text(), "张三丰");
    auto shot = ui_test::Screenshot(render, "account-bind-chinese.png");
    // Stops the test when there is no picture, because the next line reads its width, which has to
    // match the 540 of the headless display.
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540);

    // The binding page is closed before the log-in page is opened, so the second picture shows
    // that page alone.
    menu->Back(true);
    OrlentUI* login = Open(OrlentUIType::Login);
    Type(*login->inpLoginUserName, "玩家一号");
    ClickOn(*login->togLoginCheck);
    scene.test.StepFrames(2);
    EXPECT_EQ(login->inpLoginUserName->text(), "玩家一号");
    EXPECT_TRUE(ui_test::Screenshot(render, "account-login-chinese.png"));
}

TEST_F(OrlentUITest, TheScreenFollowsTheConfigurationAndTheLanguage) {
    struct Case {
        bool tv;
        bool qr;
        const char* typeName;
        bool resetButton;
        bool agreementTip;
    };
    // The reset button shows in the second row only. The third row differs from it just in the
    // type name, so the type alone can hide the button. The agreement tip is on for "test" and off
    // for the other two types, whatever the two flags say.
    const Case cases[] = {
        {false, false, "test", false, true},
        {true, true, "test", true, true},
        {true, true, "google_play", false, false},
        {false, true, "cn_base", false, false},
    };
    client->Config->Version = "1.4.2";
    for (const Case& c : cases) {
        // Set before Open, so that the screen is shown with the values of this row.
        client->Config->TVMode = c.tv;
        client->Config->SupportQRCode = c.qr;
        client->Config->TypeName = c.typeName;
        OrlentUI* screen = Open(OrlentUIType::Login);
        ASSERT_NE(screen, nullptr) << c.typeName;
        EXPECT_EQ(screen->goFindPasswordButton->activeSelf(), c.resetButton) << c.typeName;
        EXPECT_EQ(screen->txtTip->sceneObject()->activeSelf(), c.tv) << c.typeName;
        EXPECT_EQ(screen->txtTip->text(), OrlentLogin::LoginTip);
        // Only the beginning is compared; what follows the size tag is left open.
        EXPECT_EQ(screen->txtVersion->text().rfind("v1.4.2\n<size=25>", 0), 0u);
        EXPECT_TRUE(screen->goCNs[0]->activeSelf());  // the tables are Chinese
        EXPECT_FALSE(screen->goENs[0]->activeSelf());
        // The agreement tip is checked with the register page open, so the test goes there first.
        ClickOn(*screen->btnToRegister);
        EXPECT_EQ(screen->goArgeementTip->activeSelf(), c.agreementTip) << c.typeName;
        // Each row closes its screen and steps a frame, so that the next Open does not meet the
        // one before.
        menu->Back(true);
        scene.test.StepFrames(1);
    }
}

TEST_F(OrlentUITest, InTvModeThePasswordResetIsAQrCode) {
    // These are the flags of the one row in the test above that shows the reset button; a hidden
    // button could not be clicked.
    client->Config->TVMode = true;
    client->Config->SupportQRCode = true;
    OrlentUI* screen = Open(OrlentUIType::Login);
    ClickOn(*screen->btnFindPassword);
    EXPECT_EQ(screenPage(), "reset");
    // The page being visible is not enough: its image must have received a texture, or the reset
    // page would have no code to scan.
    ASSERT_TRUE(screen->imgQRCode->texture());
    EXPECT_TRUE(ui_test::Screenshot(render, "account-reset-qr.png"));
    ClickOn(*screen->btnResetBack);
    EXPECT_EQ(screenPage(), "login");
}

TEST_F(OrlentUITest, ThePageButtonsOpenTheServicePagesThroughTheHost) {
    DesktopHost::Instance().SetBrowserOpener("true");  // opens nothing
    // Recording starts before the screen opens, but the count below looks only at "openWebView",
    // so other host calls do not disturb it.
    DesktopHost::Instance().StartRecordingCalls();
    OrlentUI* screen = Open(OrlentUIType::About);
    ClickOn(*screen->btnTerms);
    ClickOn(*screen->btnPrivacy);
    ClickOn(*screen->btnFeedBack);
    const auto& calls = DesktopHost::Instance().calls();
    // One call for each of the three buttons.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "openWebView"), 3);
    // The host is a single shared instance that outlives this test, so the opener is put back for
    // the tests that follow.
    DesktopHost::Instance().SetBrowserOpener("xdg-open");
}
