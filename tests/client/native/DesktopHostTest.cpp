#include "client/native/desktop/DesktopHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "client/native/desktop/DesktopFiles.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "tests/client/native/ClickButton.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"
#include "tests/client/native/NativeFixture.h"
#include "tests/support/TempDir.h"

namespace {

using foundation::json::JObject;
using foundation::json::JObjectPtr;

// A null reply becomes "none", which keeps a cancelled request apart from an empty object, "{}".
std::string TextOf(const JObjectPtr& reply) { return reply ? reply->ToString() : "none"; }

struct DesktopHostTest : ::testing::Test, NativeFixture {
    DesktopHostTest() {
        StartClient();
        test.StepFrames(2);
    }
    std::filesystem::path HostFile(const char* name) const { return test.dataPath() / "host" / name; }
    // Records replies by name.
    NativeModule::Callback Record(const std::string& name) {
        // The callback holds this fixture and its own copy of the name, so it may run long after
        // Record() has returned.
        return [this, name](const JObjectPtr& reply) { replies.push_back(name + ":" + TextOf(reply)); };
    }
    std::vector<std::string> replies;
};

TEST_F(DesktopHostTest, AnalyticsEventsAreAppendedAsJsonLines) {
    native().ReportEvent("", "主界面", {{"商店按钮", std::int32_t{1}}});
    native().ReportEvent("", "设置界面 ", {{"ratio", 0.5}, {"ok", true}});
    std::ifstream file(HostFile("analytics.jsonl"));
    std::vector<JObjectPtr> lines;
    // Each line is parsed by itself, as the file is a sequence of JSON objects and not one
    // document.
    for (std::string line; std::getline(file, line);) lines.push_back(JObject::Parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->OptMemberString("action", ""), "主界面");
    EXPECT_EQ(lines[0]->OptMemberString("platform", "x"), "");
    const JObjectPtr params = (*lines[0])["params"]->AsObject();
    EXPECT_EQ(params->Keys(), std::vector<std::string>{"商店按钮"});
    EXPECT_EQ((*params)["商店按钮"]->AsInt(), 1);
    EXPECT_EQ(lines[1]->OptMemberString("action", ""), "设置界面 ");  // the trailing blank is kept
    EXPECT_EQ((*lines[1])["params"]->ToString(), R"({"ratio":0.5,"ok":true})");
}

TEST_F(DesktopHostTest, LeaderboardsKeepTheBestScoreInAFile) {
    native().ReportLeaderboard("classic", "10");
    native().ReportLeaderboard("classic", "30");
    native().ReportLeaderboard("classic", "20");
    native().ReportLeaderboard("gravity", "5");
    // Of 10, 30 and 20 the 30 stays, although 20 came last. Scores arrive as text and are stored
    // as numbers.
    EXPECT_EQ(desktop_files::ReadObject(HostFile("leaderboards.json"))->ToString(), R"({"classic":30,"gravity":5})");
    // The temporary file beside the real one must not be left behind after a write.
    EXPECT_FALSE(std::filesystem::exists(HostFile("leaderboards.json.tmp")));
    // A score that is not a number cannot be compared, so it is refused with an exception.
    EXPECT_THROW(native().ReportLeaderboard("classic", "lots"), NativeHostError);
}

TEST_F(DesktopHostTest, CloudSavesRoundTripAndNamesCannotLeaveTheirFolder) {
    // The stream is a temporary, so the file is written and closed before the upload reads it.
    std::ofstream(test.dataPath() / "save.txt") << "level 7";
    native().UploadCloudArchive("save.txt", Record("upload"));
    native().CheckCloudArchive("save.txt", Record("check"));
    test.StepFrames(2);
    // The local file is changed after the upload, so reading "level 7" again proves that the
    // download restored it.
    std::ofstream(test.dataPath() / "save.txt") << "overwritten";
    native().DownloadCloudArchive("save.txt", Record("download"));
    test.StepFrames(2);
    std::ifstream restored(test.dataPath() / "save.txt");
    std::string text;
    std::getline(restored, text);
    EXPECT_EQ(text, "level 7");
    native().RemoveCloudArchive("save.txt", Record("remove"));
    test.StepFrames(2);
    native().CheckCloudArchive("save.txt", Record("check"));
    // A name with a parent step, one with a subfolder, the bare ".." and the empty name are each
    // refused with a false status.
    for (const char* name : {"../prefs.txt", "a/b", "..", ""}) native().UploadCloudArchive(name, Record("bad"));
    test.StepFrames(2);
    EXPECT_EQ(replies, (std::vector<std::string>{
                           R"(upload:{"Status":true})", R"(check:{"Status":true})", R"(download:{"Status":true})",
                           R"(remove:{"Status":true})", R"(check:{"Status":false})", R"(bad:{"Status":false})",
                           R"(bad:{"Status":false})", R"(bad:{"Status":false})", R"(bad:{"Status":false})"}));
    // A step up from a folder inside host would have put the file here.
    EXPECT_FALSE(std::filesystem::exists(test.dataPath() / "host" / "prefs.txt"));
}

TEST_F(DesktopHostTest, NotificationsAreKeptUntilCleaned) {
    native().LocalNotification("Daily", "Come back", 1'800'000'000'000, true);
    native().LocalNotification("Gift", "Diamonds", 1'800'000'100'000, false);
    const auto kept = desktop_files::ReadObject(HostFile("notifications.json"));
    ASSERT_EQ((*kept)["pending"]->Count(), 2);
    // Array members are fetched by their index as text. The entry checks that the time keeps all
    // its digits.
    EXPECT_EQ((*kept)["pending"]->Get("0")->ToString(),
              R"({"title":"Daily","message":"Come back","time":1800000000000,"repeatDaily":true})");
    native().CleanNotification();
    // Cleaning empties the list but keeps the file and its "pending" member.
    EXPECT_EQ((*desktop_files::ReadObject(HostFile("notifications.json")))["pending"]->Count(), 0);
}

TEST_F(DesktopHostTest, TheWebViewAndSharingOpenOnlyWebAddresses) {
    testing_support::TempDir dir;
    const auto opener = dir / "opener.sh";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> '" << (dir / "opened.txt").string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    DesktopHost::Instance().SetBrowserOpener(opener.string());
    native().OpenNativeView("https://example.test/page");
    // The file and javascript addresses must not reach the opener; only http and https ones do.
    native().OpenNativeView("file:///etc/passwd");
    native().OpenNativeView("javascript:alert(1)");
    native().Share("Look", "", "http://example.test/share?a=1");
    // The host is shared by the tests, so the usual opener is put back as soon as the calls are
    // made.
    DesktopHost::Instance().SetBrowserOpener("xdg-open");
    // The opener runs as a process of its own: wait (bounded) for both addresses.
    std::vector<std::string> lines;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The file is read anew on each pass until two lines are there, or five seconds have gone by.
    while (lines.size() < 2 && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lines.clear();
        std::ifstream opened(dir / "opened.txt");
        for (std::string line; std::getline(opened, line);) lines.push_back(line);
    }
    // Stopping at two lines would miss a third that came late, so the file is read once more after
    // a pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // nothing else arrives
    lines.clear();
    std::ifstream opened(dir / "opened.txt");
    for (std::string line; std::getline(opened, line);) lines.push_back(line);
    // The openers run as separate processes and may finish in either order, so the lines are
    // sorted. The http address comes first because ':' sorts before 's'.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"http://example.test/share?a=1", "https://example.test/page"}));
}

TEST_F(DesktopHostTest, DeviceAndPackageComeFromThisMachine) {
    const JObjectPtr info = native().GetDeviceInfo();
    EXPECT_EQ(info->OptMemberString("platform", ""), "desktop");
    EXPECT_FALSE(info->OptMemberString("os", "").empty());
    EXPECT_EQ(native().GetChannelName(), "desktop");
    EXPECT_TRUE(native().GetPkgType().starts_with("linux"));
    EXPECT_TRUE(native().IsVideoAdsReady(""));
}

TEST_F(DesktopHostTest, TheHostsOtherRepliesSayWhatTheDesktopCanDo) {
    native().Login(nullptr, Record("login"));
    native().ConnectSNS("Facebook", Record("sns"));
    native().CameraScan(Record("scan"));
    native().CheckSubscription(nullptr, Record("subscription"));
    native().FetchAppLinkData(Record("link"));
    native().SavePhoto(Record("photo"), "shot.png", {1, 2, 3});
    native().ShowBannerAds("Main", nullptr, Record("banner"));
    test.StepFrames(2);
    // The replies are compared by position, so they must arrive in the order of the seven
    // requests.
    ASSERT_EQ(replies.size(), 7u);
    // Only the beginning is compared, as the uid that follows is not fixed here.
    EXPECT_TRUE(replies[0].starts_with(R"(login:{"Status":true,"uid":")"));
    EXPECT_EQ(replies[1], R"(sns:{"Status":false})");
    EXPECT_EQ(replies[2], R"(scan:{"Status":false})");
    // The status says that the question was answered; IsAvailable says that there is no
    // subscription.
    EXPECT_EQ(replies[3], R"(subscription:{"Status":true,"IsAvailable":false})");
    EXPECT_EQ(replies[4], "link:{}");
    EXPECT_EQ(replies[5], R"(photo:{"Status":true})");
    EXPECT_EQ(replies[6], R"(banner:{"Status":false})");
    // The bytes 1, 2 and 3 must reach the file unchanged, in a photos folder below the host's.
    EXPECT_EQ(desktop_files::Read(HostFile("photos/shot.png")), std::string("\x01\x02\x03"));

    int logouts = 0;
    native().RegisterEvent("User.Logout", [&](const JObjectPtr&) { ++logouts; });
    native().Logout();
    // No frame is run after Logout(), so the event is raised inside the call.
    EXPECT_EQ(logouts, 1);
    native().Quit();  // asks first: the quit confirmation
    test.StepFrames(1);
    EXPECT_TRUE(DesktopHost::Instance().screens().quitOpen());
    EXPECT_FALSE(test.engine().quitRequested());
}

TEST_F(DesktopHostTest, ScriptedAnswersDelayStayAwayOrFail) {
    engine::Time::SetTimeScale(0);  // host replies run on real time
    // Only the delay is scripted, so the login still gives its usual reply, one second late.
    DesktopHost::Instance().Script("login", {.delaySeconds = 1});
    DesktopHost::Instance().Script("connectSNS", {.never = true});
    DesktopHost::Instance().Script("restore", {.reply = R"({"Status": true, "x": 1})"});
    native().Login(nullptr, Record("login"));
    native().ConnectSNS("x", Record("sns"));
    native().Restore(nullptr, Record("restore"));
    test.StepFrames(2);
    // The restore was asked for last but is the only one to answer, since the login waits and
    // connectSNS stays silent.
    EXPECT_EQ(replies, (std::vector<std::string>{R"(restore:{"Status":true,"x":1})"}));
    // Two frames and 0.9 seconds stay below the one-second delay; the next 0.2 seconds pass it.
    test.StepSeconds(0.9);
    EXPECT_EQ(replies.size(), 1u);
    test.StepSeconds(0.2);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_TRUE(replies[1].starts_with("login:"));
    // Five more seconds show that the silent request does not answer late.
    test.StepSeconds(5);
    EXPECT_EQ(replies.size(), 2u);

    DesktopHost::Instance().Script("share", {.error = "share failed"});
    // A scripted error is thrown by the call itself, with the scripted text, and does not come as
    // a reply.
    try {
        native().Share("a", "", "");
        FAIL();
    } catch (const NativeHostError& e) {
        EXPECT_STREQ(e.what(), "share failed");
    }
    // The time scale is shared by the process; left at 0 it would stop scaled time for later
    // tests.
    engine::Time::SetTimeScale(1);
}

// The host's screens in a headless window, clicked through the event system.
struct DesktopScreensTest : ::testing::Test {
    DesktopScreensTest() {
        // Both systems are added before the client starts, and input before rendering.
        test.engine().AddSystem(input);
        test.engine().AddSystem(render);
        fixture.StartClient();
        fixture.test.StepFrames(2);
    }
    ~DesktopScreensTest() override {
        // The systems are members destroyed before the fixture that owns the engine, so they must
        // be taken out of it first.
        test.engine().RemoveSystem(render);
        test.engine().RemoveSystem(input);
    }
    void Click(engine::Button* button) { ClickButton(input, test, button); }
    // Keeps the frame in BRICKFIELD_SCREENSHOT_DIR when that is set.
    std::shared_ptr<engine::Texture> Screenshot(const char* name) {
        const char* keep = std::getenv("BRICKFIELD_SCREENSHOT_DIR");
        // An empty variable counts as unset, and the image then goes to the temporary folder.
        const std::filesystem::path path = (keep && *keep ? std::filesystem::path(keep) : dir.Path()) / name;
        EXPECT_TRUE(render.SaveScreenshot(path.string()));
        return engine::Texture::LoadPng(path.string());
    }
    NativeModule::Callback Record(const std::string& name) {
        return [this, name](const JObjectPtr& reply) { replies.push_back(name + ":" + TextOf(reply)); };
    }
    DesktopScreens& screens() { return DesktopHost::Instance().screens(); }

    // Declared first because the render system is built on it; members are destroyed in reverse,
    // so the display also outlives that system.
    std::unique_ptr<engine::Display> display =
        engine::Display::Create({.mode = engine::DisplayMode::Headless, .width = 540, .height = 960});
    NativeFixture fixture;
    // Refers into fixture and therefore has to be declared after it.
    testing_support::TestEngine& test = fixture.test;
    engine::InputSystem input;
    engine::RenderSystem render{*display};
    testing_support::TempDir dir;
    std::vector<std::string> replies;
};

TEST_F(DesktopScreensTest, ARewardedVideoCountsOnlyWhenItsCountdownHasRunOut) {
    engine::Time::SetTimeScale(0);  // a pause dialog does not stop the countdown
    fixture.native().ShowVideoAds("", Record("start"), Record("finish"));
    test.StepFrames(2);
    // The start reply comes when the card opens; the finish reply waits until it is closed.
    EXPECT_TRUE(screens().advertOpen());
    EXPECT_EQ(replies, (std::vector<std::string>{R"(start:{"Status":true})"}));
    const auto frame = Screenshot("desktop-advert-card.png");
    // The width is read from the image next, so a failed load has to end the test here.
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width(), 540);
    Click(screens().closeButton());  // too early: skipped
    test.StepFrames(2);
    EXPECT_FALSE(screens().advertOpen());
    EXPECT_EQ(replies.back(), R"(finish:{"Status":false})");

    fixture.native().ShowVideoAds("", nullptr, Record("finish"));
    // The second request is refused with a false status while the first card stays open and can
    // still be earned.
    fixture.native().ShowVideoAds("", nullptr, Record("second"));  // one card at a time
    // A tenth of a second more than the countdown, so that it has surely run out before the card
    // is closed.
    test.StepSeconds(DesktopScreens::kRewardSeconds + 0.1);
    EXPECT_EQ(replies.back(), R"(second:{"Status":false})");
    Screenshot("desktop-advert-card-earned.png");
    Click(screens().closeButton());
    test.StepFrames(2);
    EXPECT_EQ(replies.back(), R"(finish:{"Status":true})");
    engine::Time::SetTimeScale(1);
}

TEST_F(DesktopScreensTest, AnInterstitialFinishesWhenClosed) {
    fixture.native().ShowInterAds("Over", Record("start"), Record("finish"));
    test.StepFrames(2);
    // No waiting is needed here: unlike a rewarded video, an interstitial finishes with a true
    // status whenever it is closed.
    Click(screens().closeButton());
    test.StepFrames(2);
    EXPECT_EQ(replies, (std::vector<std::string>{R"(start:{"Status":true})", R"(finish:{"Status":true})"}));
}

TEST_F(DesktopScreensTest, TheLocalStoreApprovesOrCancels) {
    int results = 0;
    // Counts the host's purchase notices, which are separate from the reply to the order.
    fixture.native().RegisterEvent("IAP.Result", [&](const JObjectPtr&) { ++results; });
    const JObjectPtr order = JObject::Parse(R"({"id": 3, "name": "100 diamonds", "storeID": "gem100", "usPrice": 0.99})");
    fixture.native().Order(order, Record("order"));
    test.StepFrames(1);
    ASSERT_TRUE(screens().storeOpen());
    Screenshot("desktop-store.png");
    Click(screens().approveButton());
    test.StepFrames(2);
    // The reply repeats the order's id, and orderId is empty because this order carries none.
    EXPECT_EQ(replies, (std::vector<std::string>{R"(order:{"Status":true,"id":3,"orderId":""})"}));
    EXPECT_EQ(results, 1);
    // No frame is run for this request by itself; its reply comes during the frames of the next
    // order, ahead of the answer to the cancel.
    fixture.native().Restore(order, Record("restore"));

    fixture.native().Order(order, Record("again"));
    test.StepFrames(1);
    Click(screens().cancelButton());
    test.StepFrames(2);
    EXPECT_EQ(replies, (std::vector<std::string>{R"(order:{"Status":true,"id":3,"orderId":""})",
                                                 R"(restore:{"Status":true})", "again:none"}));
    // A cancelled order replies with null and raises no notice, so the count stays at 1.
    EXPECT_EQ(results, 1);
}

TEST_F(DesktopScreensTest, QuitAsksFirstAndASecondBackPressStays) {
    fixture.native().Quit();
    test.StepFrames(1);
    ASSERT_TRUE(screens().quitOpen());
    Screenshot("desktop-quit.png");
    // With the question already open, a second Quit() closes it and does not confirm it.
    fixture.native().Quit();  // the back key again: stay
    test.StepFrames(1);
    EXPECT_FALSE(screens().quitOpen());

    fixture.native().Quit();
    test.StepFrames(1);
    Click(screens().stayButton());
    EXPECT_FALSE(screens().quitOpen());
    // Closing the question by either way must not have asked the engine to stop.
    EXPECT_FALSE(test.engine().quitRequested());

    fixture.native().Quit();
    test.StepFrames(1);
    Click(screens().quitButton());
    // This case comes last, because the engine is now asked to stop.
    EXPECT_TRUE(test.engine().quitRequested());
}

TEST_F(DesktopScreensTest, WithFocusNavigationTheKeysAnswerTheStoreAndCloseTheAdvert) {
    ui::focus::FocusManager::Ins()->SetEnable(true);
    // Press and release fall in separate frames, and the additional frame lets the screens react
    // before the next check.
    const auto key = [this](engine::KeyCode code) {
        input.Inject(engine::InputEvent::KeyDown(code));
        test.StepFrames(1);
        input.Inject(engine::InputEvent::KeyUp(code));
        test.StepFrames(2);
    };
    const JObjectPtr order = JObject::Parse(R"({"id": 3, "name": "100 diamonds", "storeID": "gem100", "usPrice": 0.99})");
    fixture.native().Order(order, Record("order"));
    // The focus reaches the dialog a few frames after it opens.
    test.StepFrames(5);
    ASSERT_TRUE(screens().storeOpen());
    auto* focused = ui::focus::FocusManager::Ins()->CurrentFocusItem.Get();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->sceneObject()->name(), "No") << "the safe answer first";
    // Yes lies to the left of No; moving there and back shows that both can be reached, and leaves
    // No focused for the Return key.
    key(engine::KeyCode::LeftArrow);
    EXPECT_EQ(ui::focus::FocusManager::Ins()->CurrentFocusItem->sceneObject()->name(), "Yes");
    key(engine::KeyCode::RightArrow);
    EXPECT_EQ(ui::focus::FocusManager::Ins()->CurrentFocusItem->sceneObject()->name(), "No");
    key(engine::KeyCode::Return);
    test.StepFrames(2);
    EXPECT_FALSE(screens().storeOpen());
    // Return on No does the same as a click on cancel: the order gets a null reply.
    EXPECT_EQ(replies, (std::vector<std::string>{"order:none"}));

    fixture.native().ShowInterAds("Over", nullptr, Record("finish"));
    test.StepFrames(5);
    ASSERT_TRUE(screens().advertOpen());
    // Escape closes the advert without any focused button being chosen.
    key(engine::KeyCode::Escape);
    test.StepFrames(2);
    EXPECT_FALSE(screens().advertOpen());
    EXPECT_EQ(replies.back(), R"(finish:{"Status":true})");

    fixture.native().Quit();
    test.StepFrames(5);
    ASSERT_TRUE(screens().quitOpen());
    // The quit question also starts on No, so a hasty Return keeps the game running.
    EXPECT_EQ(ui::focus::FocusManager::Ins()->CurrentFocusItem->sceneObject()->name(), "No");
    key(engine::KeyCode::Return);
    EXPECT_FALSE(screens().quitOpen());
    EXPECT_FALSE(test.engine().quitRequested());
}

}  // namespace
