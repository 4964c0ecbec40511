/*
 * Runs the player's stored values, the toasts, the mode and diamond reports and the ad calls of
 * the `Utils` functions against a real engine and client. A test often writes a starting value
 * straight into the prefs, calls one function, then checks the stored value together with what
 * came out beside it: toasts in `tips`, balances in `diamondEvents`, or entries in the desktop
 * host's log. The host, the ad counters and the client hooks outlive a single test, so the fixture
 * clears the host scripts and counters before the client starts and resets the hooks when it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "client/native/desktop/DesktopHost.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "foundation/json/JObject.h"
#include "game/core/EventManager.h"
#include "game/core/GameModel.h"
#include "game/core/ClientCalls.h"
#include "game/run/Utils.h"
#include "ui/audio/AudioManager.h"
#include "tests/client/HostAnalytics.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextTables.h"

using Game::ClientCalls;
using Game::Utils;

namespace {

using framework::localization::LanguageEnum;

// A running engine with a started client root over the desktop host and the English texts;
// records toasts and the diamond events; the analytics are the desktop host's log.
struct UtilsTest : ::testing::Test {
    UtilsTest() {
        DesktopHost::Instance().ClearScripts();
        // The counters are shared by the whole process. Requests left over from an earlier test
        // would otherwise move the request at which an interstitial comes through.
        AdsModule::ResetCounters();
        Client::Create()->Init({});
        // Startup may take several frames, so the loop steps one at a time and stops as soon as
        // the client is ready, after ten at the latest.
        for (int frame = 0; frame < 10 && !Client::IsInited(); ++frame) test.StepFrames(1);
        ClientCalls::ShowTip = [this](const std::string& text) { tips.push_back(text); };
        EventManager::EventPlayerDiamondChanged.Register(
            EventListener::Keyed(this, 1, [this](const ClientEvent&, const EventArgs& args) {
                // The first argument must be an int: `at` throws when there is none and `any_cast`
                // throws on another type, so an event with a changed payload fails the test rather
                // than being recorded wrongly.
                diamondEvents.push_back(std::any_cast<int>(args.at(0)));
            }));
    }
    ~UtilsTest() override {
        // The hook holds `this`, so it has to go before the members do. `tips` is destroyed ahead
        // of `test`, and a toast shown while the engine shuts down would write into a dead vector.
        ClientCalls::Reset();
        DesktopHost::Instance().ClearScripts();
    }
    [[nodiscard]] static std::vector<std::string> Stats() { return client_test::HostAnalytics(); }

    // Reads the file on disk, not the values in memory, so it shows what has really been written.
    // A missing file gives an empty string, and the searches in it then fail.
    [[nodiscard]] std::string PrefsFileText() const {
        std::ifstream in(test.dataPath() / "prefs.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::TestEngine test;
    testing_support::TextTables texts{LanguageEnum::en};
    std::vector<std::string> tips;
    std::vector<int> diamondEvents;
};

}  // namespace

TEST_F(UtilsTest, AFreshInstallReadsItsDefaults) {
    EXPECT_EQ(Utils::GetCoins(), 0);
    EXPECT_EQ(Utils::GetDiamonds(), 0);
    EXPECT_EQ(Utils::GetUnLockLevel(), 1);
    EXPECT_EQ(Utils::GetUsingBallIndex(), 0);
    EXPECT_TRUE(Utils::CheckHaveBallIndex(0));
    EXPECT_FALSE(Utils::CheckHaveBallIndex(3));
    EXPECT_TRUE(Utils::GetGameTheme());
    EXPECT_EQ(Utils::GetLevelStars(12), 0);
}

TEST_F(UtilsTest, EveryValueIsStoredUnderItsKey) {
    Utils::AddCoins(7);
    Utils::AddDiamond(40);
    Utils::SetBestScore(12);
    Utils::SetBestGravityScore(13);
    Utils::SetBestHundredScore(14);
    Utils::SetClassicTotalScore(15);
    Utils::SetGravityTotalScore(16);
    Utils::SetHundredTotalScore(17);
    Utils::SetLevelTotalStar(2);
    Utils::SetLevelStars(12, 2);
    Utils::UpUnLockLevel();
    Utils::SetUsingBallIndex(4);
    Utils::SetHaveBallIndex(4);
    Utils::SetGameTheme(false);
    // The values follow from a fresh install: one unlock takes level 1 to 2, and the sums start at
    // 0. The theme is stored inverted, so `SetGameTheme(false)` leaves 1 under its key.
    const std::map<std::string, int> expected{
        {"COINS", 7},           {"DIAMONDS", 40},           {"BEST_SCORE", 12},
        {"BEST_GRAVITY_SCORE", 13}, {"BEST_HUNDRED_SCORE", 14}, {"Classic_Total_Score", 15},
        {"Gravity_Total_Score", 16}, {"Hundred_Total_Score", 17}, {"LevelTotalStar", 2},
        {"Level_Star12", 2},    {"PLAYER_UnLock_Level", 2}, {"USing_BALLS", 4},
        {"Get_BALLS4", 1},      {"GAME_THEME", 1},
    };
    // The fallback of -99 is none of the expected values, so a value stored under another key
    // shows up as a mismatch.
    for (const auto& [key, value] : expected) EXPECT_EQ(engine::Prefs::GetInt(key, -99), value) << key;
    EXPECT_EQ(Utils::FIRST_PLAYE, "FIRST_PLAYER");
    EXPECT_EQ(Utils::Is_Ad_Remove, "Is_Ad_Remove");
    EXPECT_EQ(Utils::Is_Super_Focus, "Is_Super_Focus");
    EXPECT_EQ(Utils::HAS_RESTORE, "HAS_RESTORE");
}

TEST_F(UtilsTest, BestScoresOnlyRise) {
    Utils::SetBestScore(30);
    Utils::SetBestScore(20);
    EXPECT_EQ(Utils::GetBestScore(), 30);
}

TEST_F(UtilsTest, RunningTotalsStartAgainWhenTheyReachTheirSpan) {
    struct Case {
        int stored, add, expected;
    };
    // Reaching the span is enough to start again, and the excess is dropped, not carried over: 300
    // + 150 = 450 gives 0 and not 50, 399 + 1 = 400 gives 0, while 200 + 150 = 350 is kept.
    for (const Case& c : {Case{300, 150, 0}, Case{200, 150, 350}, Case{399, 1, 0}}) {
        engine::Prefs::SetInt(Utils::Classic_Total_Score, c.stored);
        Utils::SetClassicTotalScore(c.add);
        EXPECT_EQ(Utils::GetClassicTotalScore(), c.expected) << c.stored << "+" << c.add;
    }
    // For the stars a sum of 15 is still kept and 16 starts again: 12 + 3 stays 15, 13 + 3 becomes
    // 0.
    for (const Case& c : {Case{13, 3, 0}, Case{12, 3, 15}}) {
        engine::Prefs::SetInt(Utils::Level_Total_Star, c.stored);
        Utils::SetLevelTotalStar(c.add);
        EXPECT_EQ(Utils::GetLevelTotalStar(), c.expected) << c.stored << "+" << c.add;
    }
    // 199990 + 10 lands exactly on 200000, which already counts as reached.
    engine::Prefs::SetInt(Utils::Hundred_Total_Score, 199990);
    Utils::SetHundredTotalScore(10);
    EXPECT_EQ(Utils::GetHundredcTotalScore(), 0);
}

TEST_F(UtilsTest, LevelStarsAreClampedToThree) {
    Utils::SetLevelStars(5, 7);
    EXPECT_EQ(Utils::GetLevelStars(5), 3);
    // The second write also shows that a level's stars may fall: -1 is clamped to 0 and replaces
    // the stored 3, unlike a best score, which keeps the higher value.
    Utils::SetLevelStars(5, -1);
    EXPECT_EQ(Utils::GetLevelStars(5), 0);
}

TEST_F(UtilsTest, UseDiamondPaysOnlyWhatTheBalanceCovers) {
    // Written to the prefs directly, so that the setup itself raises no diamond event. With 99
    // against a price of 100 nothing may change: no action, no event and the same balance, just
    // the toast.
    engine::Prefs::SetInt(Utils::PLAYER_PREFS_Diamonds, 99);
    int ran = 0;
    Utils::UseDiamond(100, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(Utils::GetDiamonds(), 99);
    EXPECT_EQ(tips, std::vector<std::string>{"Not enough diamonds"});
    EXPECT_TRUE(diamondEvents.empty());

    // A balance equal to the price is enough. The event carries what is left, 100 - 100 = 0.
    engine::Prefs::SetInt(Utils::PLAYER_PREFS_Diamonds, 100);
    Utils::UseDiamond(100, [&] {
        ++ran;
        EXPECT_EQ(diamondEvents, std::vector<int>{0});  // the event comes before the action
    });
    // The check inside the action counts for nothing if the action is not run, so the single run
    // is asserted here as well.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Utils::GetDiamonds(), 0);
}

TEST_F(UtilsTest, ACreditWithFlyInShowsTheAmount) {
    std::vector<engine::Vector3> starts;
    // Registered under key 2, beside the fixture's own listener under key 1. The start position
    // comes as a second argument, so events with another number of arguments are passed over
    // before the cast.
    EventManager::EventPlayerDiamondChanged.Register(
        EventListener::Keyed(this, 2, [&](const ClientEvent&, const EventArgs& args) {
            if (args.size() == 2) starts.push_back(std::any_cast<engine::Vector3>(args[1]));
        }));
    Utils::AddDiamond(5, {1, 2, 0});
    EXPECT_EQ(Utils::GetDiamonds(), 5);
    EXPECT_EQ(tips, std::vector<std::string>{"+5 diamonds"});
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].y, 2);
}

TEST_F(UtilsTest, UnlockingLevelsSixAndSixteenOpensTheModes) {
    // Replaces the fixture's English texts with the Chinese ones, so the toasts below are compared
    // in Chinese.
    testing_support::TextTables::Load(LanguageEnum::zh);
    // `UpUnLockLevel` raises the level by one and announces a mode just on the step that opens it:
    // 5 to 6 shows the classic toast, 6 to 7 adds none, and 15 to 16 shows the hundred-ball one.
    // Setting 15 directly skips the steps between.
    engine::Prefs::SetInt(Utils::PLAYER_UnLock_Level, 5);
    Utils::UpUnLockLevel();
    EXPECT_EQ(tips, std::vector<std::string>{"可以游玩经典模式了"});
    Utils::UpUnLockLevel();
    EXPECT_EQ(tips.size(), 1u);
    engine::Prefs::SetInt(Utils::PLAYER_UnLock_Level, 15);
    Utils::UpUnLockLevel();
    EXPECT_EQ(tips.back(), "可以游玩百球模式了");
    EXPECT_EQ(Utils::GetUnLockLevel(), 16);
}

// The writes without an explicit save are still in the file at the end of their frame.
TEST_F(UtilsTest, WritesWithoutASaveReachTheFileByTheEndOfTheFrame) {
    Utils::SetLevelStars(9, 2);
    Utils::UpUnLockLevel();
    Utils::SetGameTheme(false);
    // One frame is the whole allowance: the three calls above are followed by no save, and the
    // file is read right after this step.
    test.StepFrames(1);
    const std::string text = PrefsFileText();
    // A line of the file holds the key, a tab and the value, so the search covers both and a key
    // with another value does not pass.
    EXPECT_NE(text.find("Level_Star9\t2"), std::string::npos) << text;
    EXPECT_NE(text.find("PLAYER_UnLock_Level\t2"), std::string::npos) << text;
    EXPECT_NE(text.find("GAME_THEME\t1"), std::string::npos) << text;
}

TEST_F(UtilsTest, ModeReportsAndDiamondRecordsReachTheHost) {
    Utils::DifferentModleStatics("暂停按钮");  // no run model: nothing
    EXPECT_TRUE(Stats().empty());
    auto* model = engine::SceneObject::Create("GameModel")->AddComponent<GameModel>();
    // The host receives the events' own ids, their trailing blank kept.
    const std::pair<::GameType, const char*> modes[] = {{::GameType::Classic, "经典关卡界面 "},
                                                        {::GameType::Level, "普通关卡界面 "},
                                                        {::GameType::Hundred, "百球关卡界面 "},
                                                        {::GameType::Gravity, "重力模式界面 "}};
    for (const auto& [mode, event] : modes) {
        model->SetGameType(mode);
        Utils::DifferentModleStatics("暂停按钮");
        // A log entry reads as the event id, a bar, then key=value. The mode picks the event id,
        // while the name passed in becomes the key with a count of 1.
        EXPECT_EQ(Stats().back(), std::string(event) + "|暂停按钮=1");
    }
    // A value outside the four modes has no event id, so the call must add nothing. The size is
    // compared because the entries of the loop are still in the log.
    model->SetGameType(static_cast<::GameType>(9));
    const std::size_t reported = Stats().size();
    Utils::DifferentModleStatics("暂停按钮");
    EXPECT_EQ(Stats().size(), reported);

    Utils::DiamondStatistics("消耗", "钻石复活", 100);
    const auto stats = Stats();
    // One call makes two entries, and the mode reports come before them, so the last two are
    // taken. The first holds the bare amount, the second joins the reason, the amount and the word
    // for diamonds into one value.
    EXPECT_EQ(std::vector<std::string>(stats.end() - 2, stats.end()),
              (std::vector<std::string>{"钻石的数量统计 |消耗=100", "钻石的途径统计 |消耗=钻石复活100钻石"}));
}

TEST_F(UtilsTest, WithoutAClientRootNoVideoIsReadyAndNoInterstitialShows) {
    Client::Ins()->Destroy();
    test.StepFrames(1);
    // Recording begins after the client root is gone, so calls made while the client was running
    // cannot upset the empty list expected at the end.
    DesktopHost::Instance().StartRecordingCalls();
    int rewarded = 0;
    Utils::ShowVideo([&] { ++rewarded; });
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(tips, std::vector<std::string>{"No video right now. Please try again later"});
    int interCallbacks = 0;
    // Three requests, because by default the third is the one the counter lets through. With
    // fewer, the counter alone could account for the silence.
    for (int request = 0; request < 3; ++request)
        Utils::ShowInter(Utils::InterAD_Over, [&] { ++interCallbacks; }, [&] { ++interCallbacks; });
    test.StepFrames(3);
    EXPECT_EQ(interCallbacks, 0);
    EXPECT_TRUE(DesktopHost::Instance().calls().empty());
}

TEST_F(UtilsTest, AVideoRewardsOnlyWhenTheReplySaysItWasWatched) {
    ui::AudioManager& music = ui::AudioManager::EnsureCreated();
    // A volume is not negative here, so -1 left in place would mean that the start callback never
    // sampled it.
    float volumeDuringVideo = -1;
    struct Case {
        const char* reply;
        int rewards;
        const char* tip;
    };
    constexpr const char* kNotWatched = "Watch the whole video to get the reward";
    // Only a JSON `true` under `Status` earns the reward. False, a missing field, the string "yes"
    // and a reply that is not JSON at all count as not watched and bring the toast.
    for (const Case& c : {Case{R"({"Status":true})", 1, nullptr}, Case{R"({"Status":false})", 0, kNotWatched},
                          Case{R"({})", 0, kNotWatched}, Case{R"({"Status":"yes"})", 0, kNotWatched},
                          Case{"skipped", 0, kNotWatched}}) {
        DesktopHost::Instance().Script("showVideoAds", {.reply = c.reply});
        tips.clear();
        music.MusicPlayer->SetVol(1);
        int rewarded = 0;
        int started = 0;
        // The second callback runs when the video starts, whatever the reply turns out to be. The
        // music is already silent by then, and after the reply its volume is back at 1.
        Utils::ShowVideo([&] { ++rewarded; }, [&] {
            ++started;
            volumeDuringVideo = music.MusicPlayer->Vol();
        });
        test.StepFrames(3);
        EXPECT_EQ(rewarded, c.rewards) << c.reply;
        EXPECT_EQ(started, 1) << c.reply;
        EXPECT_FLOAT_EQ(volumeDuringVideo, 0) << c.reply;
        EXPECT_FLOAT_EQ(music.MusicPlayer->Vol(), 1) << c.reply;
        EXPECT_EQ(tips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.reply;
    }
}

TEST_F(UtilsTest, AnInterstitialShowsOnlyWhenItsCounterLetsItThrough) {
    DesktopHost::Instance().Script("showInterAds", {.reply = "{}"});
    DesktopHost::Instance().StartRecordingCalls();
    int callbacks = 0;
    std::vector<int> shownAfter;
    for (int request = 1; request <= 5; ++request) {
        Utils::ShowInter("Over", [&] { ++callbacks; }, [&] { ++callbacks; });
        test.StepFrames(3);
        // A shown ad runs both callbacks, so a new one is noticed when the count exceeds two for
        // each ad already noted. At request 3 the count goes from 0 to 2 and 3 is noted; at
        // requests 4 and 5 the test 2 > 2 fails.
        if (callbacks > 0 && (shownAfter.empty() || callbacks > 2 * static_cast<int>(shownAfter.size())))
            shownAfter.push_back(request);
    }
    EXPECT_EQ(shownAfter, std::vector<int>{3});  // the default target: every third request
    EXPECT_EQ(callbacks, 2);
    // The host's own record confirms the count from the other side: the requests held back by the
    // counter never reached it.
    EXPECT_EQ(std::ranges::count(DesktopHost::Instance().calls(), std::string("showInterAds")), 1);
}
