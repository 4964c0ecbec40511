/*
 * Takes the game from start-up to the main menu against a scripted desktop host and a loopback
 * HTTP server, and checks the order of the start-up steps, the update check on a resume, a patch
 * with its restart, and the back key. The update tests first reach the main menu and then call
 * CheckAgainst, because the start-up leaves updating off. They provoke a check by setting the
 * static ModMenu::passUpdateTime and calling OnApplicationPause(false), and read its outcome from
 * the server's requests, the log and the menu's fields. That time outlives a menu, so the fixture
 * puts it back to 0.
 */
#include "screens/menu/ModMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/Client.h"
#include "client/native/NativeModule.h"
#include "client/native/desktop/DesktopHost.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "foundation/json/JObject.h"
#include "foundation/security/MD5Util.h"
#include "framework/localization/LString.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/update/UpdateManager.h"
#include "tests/screens/MenuFixture.h"
#include "tests/support/HttpTestServer.h"
#include "ui/widgets/TimeUtil.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class ModMenuTest : public MenuFixture {
protected:
    ~ModMenuTest() override { ModMenu::passUpdateTime = 0; }

    // The start-up's own lines and the client root's, in order.
    [[nodiscard]] Lines StartUpSteps() const {
        Lines steps;
        // Searching backwards from position 0 can match only at the very start of a message, so a
        // line that merely mentions one of the prefixes further on is left out.
        for (const auto& line : log.Lines())
            if (line.message.rfind("Start-up: ", 0) == 0 || line.message.rfind("客户端", 0) == 0)
                steps.push_back(line.message);
        return steps;
    }

    // Switches updating on with the check going to the loopback service.
    void CheckAgainst(const std::string& url) {
        // The configuration belongs to the running client, so this has to come after the start-up
        // has created one. Both steps are needed: Init switches the manager on, and the URL sends
        // its check to the test's server.
        framework::UpdateManager::Ins()->Init(110, true);
        Client::Ins()->Config->CheckUpdateURL = url;
    }

    testing_support::HttpTestServer server;
};

TEST_F(ModMenuTest, TheStartUpRunsItsStepsInOrderAndEndsOnTheMainMenu) {
    // Recording begins before the start-up, because the host's first two calls are the ones
    // compared below.
    DesktopHost::Instance().StartRecordingCalls();
    StartToMainMenu();
    EXPECT_EQ(StartUpSteps(), (Lines{"Start-up: language en", "Start-up: text tables loaded", "Start-up: client created",
                                     "Start-up: loading shown", "Start-up: updating off", "客户端开始初始化",
                                     "客户端初始化结束", "Start-up: main menu shown", "Start-up: loading hidden"}));
    EXPECT_TRUE(Client::IsInited());
    const Lines& calls = DesktopHost::Instance().calls();
    // Guards begin() + 2 below, which would run past the end of a shorter list.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + 2), (Lines{"setCallback", "init"}));
    ModMenu* menu = ModMenu::Ins();
    ASSERT_TRUE(menu->goLoading);
    EXPECT_FALSE(menu->goLoading->activeSelf());
    EXPECT_FALSE(framework::UpdateManager::Ins()->isEnable());
    EXPECT_EQ(framework::UpdateManager::Ins()->PatchVersionCode(), -1);
    // The main menu and the top bar are one page.
    ASSERT_EQ(menu->Pages.size(), 1u);
    EXPECT_EQ(menu->Pages.back().Groups.front()->Items.size(), 2u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    Screenshot("start-main-menu.png");
}

TEST_F(ModMenuTest, UntilTheHostAnswersInitTheLoadingScreenStaysAndNoMenuOpens) {
    // The host gives no answer to "init", so the client cannot finish its initialisation. Thirty
    // frames later the start-up must still be waiting at the loading screen, with the menu object
    // present but no page opened.
    DesktopHost::Instance().Script("init", {.never = true});
    engine::SceneManager::LoadSceneAsync("Menu");
    test.StepFrames(30);
    ASSERT_NE(ModMenu::Ins(), nullptr);
    EXPECT_TRUE(ModMenu::Ins()->goLoading->activeSelf());
    EXPECT_TRUE(ModMenu::Ins()->IsEmpty());
    EXPECT_FALSE(Client::IsInited());
}

TEST_F(ModMenuTest, AResumeChecksForUpdatesOnlyMoreThanThreeHoursAfterAPassedCheck) {
    server.SetReply("/check", {.body = R"({"P":{"Type":0}})"});
    StartToMainMenu();
    CheckAgainst(server.Url("/check"));
    ModMenu* menu = ModMenu::Ins();

    menu->OnApplicationPause(false);  // no check has passed yet
    test.StepFrames(10);
    EXPECT_TRUE(server.Requests().empty());

    const std::int64_t now = ui::TimeUtil::Timestamp();
    // The last pass lies the interval less 60 seconds in the past, so the check is one minute
    // short of being due. Going to the background, the call with true, must send nothing either.
    ModMenu::passUpdateTime = now - ModMenu::kUpdateCheckInterval + 60;
    menu->OnApplicationPause(false);
    menu->OnApplicationPause(true);
    test.StepFrames(10);
    EXPECT_TRUE(server.Requests().empty());

    // Now the interval and a further 60 seconds have gone by, so this resume is the one that sends
    // a request.
    ModMenu::passUpdateTime = now - ModMenu::kUpdateCheckInterval - 60;
    menu->OnApplicationPause(false);
    // The time was read before the resume, so passUpdateTime can reach it only once the answer has
    // been handled and the pass recorded. The old value lies more than an interval below it.
    StepUntil([&] { return ModMenu::passUpdateTime >= now; });
    ASSERT_EQ(server.Requests().size(), 1u);
    // The form field "P" carries the request as JSON text. A missing field becomes an empty text
    // to parse, so that no empty optional is read.
    const auto form = foundation::json::JObject::Parse(server.Requests()[0].FormValue("P").value_or(""));
    ASSERT_TRUE(form);
    for (const char* member : {"version", "patchVersion", "appId", "pkgType", "udid"})
        EXPECT_FALSE((*form)[member]->IsNone()) << member;
    EXPECT_EQ(form->OptMemberString("udid", ""), NativeModule::GetDeviceID());
    EXPECT_EQ(menu->hasPatch, 0);  // a pass without a patch only records its time
}

TEST_F(ModMenuTest, AServiceThatNeverAnswersLeavesTheMenuAsItIs) {
    server.SetReply("/check", {.hold = true});
    StartToMainMenu();
    CheckAgainst(server.Url("/check"));
    // A time of 1 is not 0, which would mean that no check has passed, and lies far enough back
    // for a check to be due at once. It also differs from any freshly recorded time, so the
    // comparison at the end shows whether a pass was recorded.
    ModMenu::passUpdateTime = 1;
    ModMenu::Ins()->OnApplicationPause(false);
    // The request arrives but is held without a reply, so the test waits for its arrival and then
    // gives the menu thirty frames in which a wrong reaction could show.
    StepUntil([&] { return !server.Requests().empty(); });
    test.StepFrames(30);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_NE(MainBoardOnTop(), nullptr);
    EXPECT_EQ(ModMenu::passUpdateTime, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ModMenuTest, AnAppliedPatchRestartsTheGameWhichStartsAgainWithItsTextTables) {
    const std::string patch = "fresh bytes";
    // The MD5 is computed from the same bytes that the server hands out below, so the download
    // matches its entry. The {0} in the URL stands for the patch's name, which gives
    // /patch/a.bundle.
    server.SetReply("/check", {.body = R"({"P":{"Type":2,"PatchVersion":3,"Info":"fix","URL":")" +
                                       server.Url("/patch/{0}") + R"(","Patches":{"a.bundle":{"Version":1,"Size":1,"MD5":")" +
                                       foundation::MD5Util::GetMD5(patch) + R"("}}}})"});
    server.SetReply("/patch/a.bundle", {.body = patch});
    StartToMainMenu();
    CheckAgainst(server.Url("/check"));
    Client* oldClient = Client::Ins();
    ModMenu* oldMenu = ModMenu::Ins();
    ModMenu::passUpdateTime = 1;
    oldMenu->OnApplicationPause(false);
    StepUntil([&] { return !server.Requests().empty(); });
    // A hasPatch of 1 shows that the Type 2 answer has been read. The reply may be switched only
    // after that, and it must be switched, or the check after the download would be offered the
    // same patch again.
    StepUntil([&] { return oldMenu->hasPatch == 1; });
    server.SetReply("/check", {.body = R"({"P":{"Type":0}})"});  // the check after the download
    // The restart destroys the old menu, so from here on oldMenu and oldClient are compared as
    // addresses and not dereferenced.
    StepUntil([&] { return ModMenu::Ins() != oldMenu && MainBoardOnTop() != nullptr; });

    ASSERT_NE(ModMenu::Ins(), nullptr);
    EXPECT_NE(ModMenu::Ins(), oldMenu);
    EXPECT_NE(Client::Ins(), oldClient);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_TRUE(log.Contains("Find patch: fix, 1"));
    EXPECT_TRUE(log.Contains("RestartGame: destroy ModMenu"));
    EXPECT_EQ(framework::localization::LocalizedUtil::T(framework::localization::LString::UNLOCK, {5}),
              "Win level 5 to unlock");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ModMenuTest, UpdateErrorsAreLoggedAndChangeNothing) {
    server.SetReply("/check", {.body = R"({"E":"unknown app"})"});
    StartToMainMenu();
    CheckAgainst(server.Url("/check"));
    ModMenu::passUpdateTime = 1;
    ModMenu::Ins()->OnApplicationPause(false);
    StepUntil([&] { return log.Contains("热更新出错: unknown app", engine::LogLevel::Error); });
    EXPECT_TRUE(log.Contains("热更新出错: unknown app", engine::LogLevel::Error));
    // A failed check does not count as a pass. The old time stays, so the next resume would be due
    // for a check again.
    EXPECT_EQ(ModMenu::passUpdateTime, 1);
    EXPECT_EQ(ModMenu::Ins()->hasPatch, 0);
}

TEST_F(ModMenuTest, TheBackKeyAtTheRootAsksTheHostToQuitButNotWhileADialogIsOpen) {
    StartToMainMenu();
    ModMenu::Ins()->Overlay({"UI/TopPanelNoFit"}, {});
    test.StepFrames(2);
    input.Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    test.StepFrames(1);
    // The key is released so that the second press further down is a new key-down and not a key
    // still held.
    input.Inject(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    test.StepFrames(2);
    EXPECT_FALSE(DesktopHost::Instance().screens().quitOpen());

    // Closing the overlay brings the menu back to its root, where the same key now reaches the
    // host.
    ModMenu::Ins()->Back(true);
    test.StepFrames(2);
    input.Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    test.StepFrames(3);
    EXPECT_TRUE(DesktopHost::Instance().screens().quitOpen());  // the host's quit confirmation
}

}  // namespace
}  // namespace screens_test
