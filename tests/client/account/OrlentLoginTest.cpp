/*
 * Checks log-in, card binding, the user-centre address and the login module's routing against a
 * loopback TLS peer whose answers the tests script beforehand. Typically a test starts the client,
 * steps frames until it is inited, sets an answer, triggers a request and steps until the callback
 * has run. The assertions then read the toast, the session kept in static fields of OrlentLogin,
 * and the requests the peer recorded. Answers must be set before the call that sends the request,
 * and for the automatic log-in that means before the client starts.
 */
#include "client/account/OrlentLogin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "client/account/LoginModule.h"
#include "client/account/OrlentUI.h"
#include "client/ownads/QRCodeDialog.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "foundation/json/JObject.h"
#include "tests/client/account/AccountFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/support/Screenshot.h"

namespace {

using account_test::AccountFixture;
using foundation::json::JObject;
using foundation::json::JObjectPtr;
using testing_support::AccountServicePeer;

constexpr const char* kLoginPath = "/ucenter/user/login_with_username";

// With the fixture as a second base, the peer, scene, client and stepping helpers are in reach of
// each test body. GoogleTest builds a new object for each test, so the static session is cleared
// again by the fixture's constructor.
struct OrlentLoginTest : ::testing::Test, AccountFixture {
    // Logs in and steps until the answer has been evaluated.
    JObjectPtr LogIn(const std::string& name, const std::string& password) {
        // A failed log-in also calls back, but with null, so a separate flag is needed to tell
        // "answered with nothing" from "not answered yet".
        bool answered = false;
        JObjectPtr result;
        OrlentLogin::Login(name, password, [&](const JObjectPtr& r) {
            answered = true;
            result = r;
        });
        StepUntil([&] { return answered; });
        // If the wait times out the result is null as well. This check keeps a test that expects
        // null from passing just because no answer ever came.
        EXPECT_TRUE(answered);
        return result;
    }
};

}  // namespace

TEST_F(OrlentLoginTest, AutoLoginAtStartSendsTheStoredAccountAndOpensTheBindingPage) {
    // Account and answer are in place before StartClient, because the start itself sends the
    // log-in. The last argument of LoginData is the bound flag: false here, which leads to the
    // binding page at the end.
    OrlentLogin::SetUsername("player_01");
    OrlentLogin::SetPassword("s3cret!");
    peer.Answer(kLoginPath, AccountServicePeer::LoginData("player_01", "s3cret!", "open-9", "tok-9", false));
    StartClient(R"({"TrevokAppID":"app-7"})");
    StepUntil([&] { return Client::IsInited(); });
    ASSERT_TRUE(Client::IsInited());

    const auto requests = peer.RequestsTo(kLoginPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FormValue("username"), "player_01");
    EXPECT_EQ(requests[0].FormValue("pwd"), "s3cret!");
    EXPECT_EQ(requests[0].FormValue("appid"), "app-7");
    EXPECT_EQ(requests[0].FormValue("device"), NativeModule::GetDeviceID());
    EXPECT_EQ(requests[0].FormValue("version"), "1000000");
    EXPECT_TRUE(client->Config->UseTrevok);  // a stored user name turns the account service on
    const JObjectPtr& data = client->Login->LoginData;
    ASSERT_TRUE(data);
    // Comparing the whole text pins the order of the members as well as their values.
    EXPECT_EQ(data->ToString(), R"({"type":"trevok","appid":"app-7","openid":"open-9","token":"tok-9"})");
    // Not bound yet: the account screen waits on its binding page.
    scene.test.StepFrames(1);
    OrlentUI* screen = menu->sceneObject()->GetComponentInChildren<OrlentUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->goBindCard->activeSelf());
    EXPECT_FALSE(screen->goLogin->activeSelf());
}

TEST_F(OrlentLoginTest, WithoutAStoredAccountNothingIsSent) {
    struct Case {
        const char* username;
        bool useTrevok;
    };
    // No account: the service is not used. A name without a password: used, but nothing to send.
    for (const Case c : {Case{"", false}, Case{"player_01", true}}) {
        // The account is read during the start, so both parts are stored before the client of this
        // round is created.
        OrlentLogin::SetUsername(c.username);
        OrlentLogin::SetPassword("");
        StartClient();
        StepUntil([&] { return Client::IsInited(); });
        ASSERT_TRUE(Client::IsInited()) << c.username;
        EXPECT_EQ(client->Config->UseTrevok, c.useTrevok) << c.username;
        EXPECT_EQ(client->Login->LoginData, nullptr) << c.username;
        // The peer keeps its record over both rounds, so a request sent late by the first round
        // would show up in the second.
        EXPECT_TRUE(peer.server.Requests().empty()) << c.username;
        // Each round creates a client root of its own, so the old one is destroyed and a frame
        // stepped before the next is started.
        client->Destroy();
        scene.test.StepFrames(1);
    }
}

TEST_F(OrlentLoginTest, AnswersThatAreNotASuccessToastAndGiveNone) {
    StartClient();
    StepUntil([&] { return Client::IsInited(); });
    struct Case {
        int status;
        const char* body;
        const char* toast;
    };
    // A refusal with a msg shows the service's own words; one without falls back to the same key
    // as an answer that is not JSON. A 502 has a key of its own. The toasts are compared as keys
    // here, since this fixture, unlike the one of the screen tests, holds no text tables.
    const Case cases[] = {
        {200, "<html>busy</html>", "GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK"},  // not JSON: code -1
        {200, R"({"code":5,"msg":"账号不存在"})", "账号不存在"},
        {200, R"({"code":5})", "GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK"},
        {502, "", "GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK_1"},  // a transport error
    };
    for (const Case& c : cases) {
        // Cleared so that the toast read below belongs to this case and not to the one before.
        ClearToast();
        peer.Answer(kLoginPath, c.body, c.status);
        EXPECT_EQ(LogIn("player_01", "pw1234"), nullptr) << c.body;
        EXPECT_EQ(Toast(), c.toast) << c.body;
    }
    EXPECT_EQ(OrlentLogin::Username(), "");  // nothing stored from a failure
}

TEST_F(OrlentLoginTest, ASuccessWithoutDataKeepsTheStoredAccountAndEmptiesTheSession) {
    StartClient();
    StepUntil([&] { return Client::IsInited(); });
    OrlentLogin::SetUsername("kept_name");
    OrlentLogin::SetPassword("kept_pw");
    // Old values are planted so that a session that was emptied can be told from one that was
    // never touched.
    OrlentLogin::OpenID = "old";
    OrlentLogin::Token = "old";
    peer.Answer(kLoginPath, R"({"code":0})");
    // The answer {"code":0} has no data member, yet it counts as a success: the callback gets an
    // object, the session fields become empty, and the stored name and password stay as they were.
    const JObjectPtr result = LogIn("kept_name", "kept_pw");
    ASSERT_TRUE(result);
    EXPECT_EQ(OrlentLogin::Username(), "kept_name");
    EXPECT_EQ(OrlentLogin::Password(), "kept_pw");
    EXPECT_EQ(OrlentLogin::OpenID, "");
    EXPECT_EQ(OrlentLogin::Token, "");
    EXPECT_FALSE(OrlentLogin::isBindCard);
}

TEST_F(OrlentLoginTest, AnUntrustedServiceCertificateFailsTheLogIn) {
    StartClient();
    StepUntil([&] { return Client::IsInited(); });
    AccountServicePeer stranger(false);  // its authority is not trusted
    stranger.Answer(kLoginPath, AccountServicePeer::LoginData("a", "b", "c", "d", true));
    // Redirected only after the start, so just the log-in below goes to the stranger. The address
    // is static, but the fixture's constructor sets it to its own peer again for the next test.
    OrlentLogin::ServiceURL = stranger.BaseUrl();
    EXPECT_EQ(LogIn("player_01", "pw1234"), nullptr);
    // The refused certificate ends in the same toast as the 502 answer. No HTTP request gets
    // through the failed handshake, so the stranger has recorded none.
    EXPECT_EQ(Toast(), "GAMECLIENT_ORLENTLOGIN_REQUESTCALLBACK_1");
    EXPECT_TRUE(stranger.RequestsTo(kLoginPath).empty());
}

TEST_F(OrlentLoginTest, BindingSendsTheTokenAndTheVerboseLogKeepsSecretsOut) {
    testing_support::LogCapture log;
    StartClient();
    StepUntil([&] { return Client::IsInited(); });
    // Config is reached through the client, which is null until StartClient has created it, so the
    // verbose log can only be switched on here.
    client->Config->Log = true;
    peer.Answer(kLoginPath, AccountServicePeer::LoginData("player_01", "s3cret!", "open-9", "tok-9", false));
    // This log-in leaves tok-9 as the session's token, which the binding request must carry.
    ASSERT_TRUE(LogIn("player_01", "s3cret!"));

    struct Case {
        const char* body;
        bool bound;
        const char* toast;
    };
    // A refusal without a msg gets a default text, one with a msg shows it, and a success shows
    // nothing, not even its "ok".
    for (const Case c : {Case{R"({"code":3})", false, "实名认证失败"}, Case{R"({"code":3,"msg":"号码有误"})", false, "号码有误"},
                         Case{R"({"code":0,"msg":"ok"})", true, ""}}) {
        // The last case expects an empty toast, so the text left by the refusal before it has to
        // go first.
        ClearToast();
        peer.Answer("/ucenter/user/bind_card", c.body);
        bool answered = false;
        // Starts as the opposite of the expected value, so the check below passes only if the
        // callback really set it.
        bool bound = !c.bound;
        OrlentLogin::BindCard("张三", "110101199003074518", [&](bool b) {
            answered = true;
            bound = b;
        });
        StepUntil([&] { return answered; });
        EXPECT_EQ(bound, c.bound) << c.body;
        EXPECT_EQ(OrlentLogin::isBindCard, c.bound) << c.body;
        EXPECT_EQ(Toast(), c.toast) << c.body;
    }
    const auto binds = peer.RequestsTo("/ucenter/user/bind_card");
    ASSERT_FALSE(binds.empty());
    EXPECT_EQ(binds[0].FormValue("token"), "tok-9");
    EXPECT_EQ(binds[0].FormValue("cardname"), "张三");

    // These two lines prove that the verbose log was written. Without them the checks for absent
    // secrets could pass on an empty log.
    EXPECT_TRUE(log.Contains("[Orlent] Login: AppID="));
    EXPECT_TRUE(log.Contains("[Orlent] BindCard"));
    for (const char* secret : {"s3cret!", "tok-9", "张三", "110101199003074518", "open-9"})
        EXPECT_FALSE(log.Contains(secret, engine::LogLevel::Info)) << secret;
}

TEST_F(OrlentLoginTest, TheUserCentreAddressCarriesItsDataPercentEncoded) {
    StartClient(R"({"TrevokAppID":"app 7&x=1"})");
    StepUntil([&] { return Client::IsInited(); });
    // The values hold characters that would break a query if sent as they are: "&" and "="
    // separate parameters, "#" starts a fragment, and "+" is often read as a space.
    OrlentLogin::SetAppID("app 7&x=1");
    OrlentLogin::SetUsername("名字#1");
    OrlentLogin::Token = "t/+=";
    const std::string address = OrlentLogin::UserCenterAddress();
    const std::string prefix = peer.BaseUrl() + "/user/my.html?data=";
    // Searching backwards from position 0 can match only at the start, so this means "begins
    // with". It has to stop the test on failure, because the substr below relies on the prefix
    // being there.
    ASSERT_EQ(address.rfind(prefix, 0), 0u);
    const std::string query = address.substr(prefix.size());
    // Only the characters a URL never needs to escape, plus "%" itself, may occur. A raw brace,
    // quote or UTF-8 byte would be found here.
    EXPECT_EQ(query.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~%"),
              std::string::npos);
    // Decoded, the query is the account's data as JSON.
    std::string decoded;
    // "%26" becomes 0x26 = 38, the "&"; the extra step of 2 and the loop's own step then skip all
    // three characters. Text outside ASCII comes back byte by byte, so "名" takes three such
    // groups.
    for (std::size_t i = 0; i < query.size(); ++i) {
        if (query[i] == '%') {
            decoded += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += query[i];
        }
    }
    const JObjectPtr data = JObject::Parse(decoded);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->OptMemberString("appid", ""), "app 7&x=1");
    EXPECT_EQ(data->OptMemberString("username", ""), "名字#1");
    EXPECT_EQ(data->OptMemberString("token", ""), "t/+=");
    // The fallback is true, so a missing redirect member fails this check just as a wrong one
    // does.
    EXPECT_FALSE(data->OptMemberBool("redirect", true));

    // In TV mode the address is shown as a QR code.
    client->Config->TVMode = true;
    OrlentLogin::OpenUserCenter();
    scene.test.StepFrames(1);
    QRCodeDialog* dialog = menu->sceneObject()->GetComponentInChildren<QRCodeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->imgQRCode->texture());
    EXPECT_TRUE(ui_test::Screenshot(render, "user-centre-qr.png"));
}

TEST_F(OrlentLoginTest, TheLoginModuleRoutesToTheHostOrToTheAccountScreen) {
    StartClient();
    StepUntil([&] { return Client::IsInited(); });
    DesktopHost::Instance().StartRecordingCalls();
    DesktopHost::Instance().Raise("User.Logout", "{}");  // heard, and nothing happens

    JObjectPtr hostReply;
    bool answered = false;
    // No account was stored before the start, so UseTrevok is off and the log-in goes to the host
    // instead of the account service.
    client->Login->Login(true, [&](const JObjectPtr& reply) {
        answered = true;
        hostReply = reply;
    });
    StepUntil([&] { return answered; });
    EXPECT_TRUE(answered);
    client->Login->OpenUserCenter();
    const auto& calls = DesktopHost::Instance().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "login"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "openUserCenter"), calls.end());
    // Neither the log-in nor the user centre has contacted the account service up to here.
    EXPECT_TRUE(peer.server.Requests().empty());

    // With the account service the log-in is the account screen's log-in page.
    client->Config->UseTrevok = true;
    // The callback may be null; this part only checks which page opens.
    client->Login->Login(false, nullptr);
    scene.test.StepFrames(1);
    OrlentUI* screen = menu->sceneObject()->GetComponentInChildren<OrlentUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->goLogin->activeSelf());
}
