/*
 * Checks the bridge between the client and its host by scripting the host's side. A test sets an
 * answer or leaves the default one, starts a client root and steps frames by hand to see when the
 * reply comes through. Replies belong to numbered callbacks and wait for a frame, while an event
 * is handled inside the call that raises it. The desktop host is one shared instance, so a script
 * must be in place before the call it answers, and the fixture clears the scripts before and after
 * a test.
 */
#include "client/native/NativeModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/device/DeviceId.h"
#include "foundation/security/EncryptedPrefs.h"
#include "tests/client/native/NativeFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using foundation::json::JObjectPtr;

struct NativeModuleTest : ::testing::Test, NativeFixture {
    int CallsOf(const std::string& name) const {
        const auto& calls = DesktopHost::Instance().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

// An absent callback takes no number and leaves nothing pending: the first real one after it still
// gets 1, then 2.
TEST_F(NativeModuleTest, ReplyIdsCountFromOneAndAnAbsentCallbackIsMinusOne) {
    NativeDelegate dispatcher;
    EXPECT_EQ(dispatcher.WrapCallback(nullptr), -1);
    EXPECT_EQ(dispatcher.pendingCount(), 0u);
    EXPECT_EQ(dispatcher.WrapCallback([](const JObjectPtr&) {}), 1);
    EXPECT_EQ(dispatcher.WrapCallback([](const JObjectPtr&) {}), 2);
    EXPECT_EQ(dispatcher.pendingCount(), 2u);
}

TEST_F(NativeModuleTest, TheStartWaitsForInitAndRepliesComeOneFrameLaterAlsoWhenPaused) {
    StartClient();
    // With the scale at 0 game time stands still, so the start can only finish if replies are
    // counted in frames and not in scaled seconds.
    engine::Time::SetTimeScale(0);
    EXPECT_EQ(initDone, 0);
    test.StepFrames(1);  // the host answers
    EXPECT_EQ(initDone, 0);
    test.StepFrames(1);  // the bridge delivers
    EXPECT_EQ(initDone, 1);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(client->Config->TypeName, "desktop");  // the default "init" answer's "Config"
    // The scale is set through a static call, not on this test's engine object, so it is put back
    // by hand.
    engine::Time::SetTimeScale(1);
}

TEST_F(NativeModuleTest, TheHostsInitConfigComesFromTheDataFolderAndABadAnswerCountsAsEmpty) {
    struct Case {
        const char* answer;
        const char* typeName;
    };
    // Without a file the host's own answer gives "desktop"; "test" is what the configuration holds
    // when the answer brings no usable "Config". An array, plain text and an object lacking that
    // member therefore end the same way, and the start still completes.
    for (const Case c : {Case{R"({"Config": {"TypeName": "mine", "SupportSNS": true}})", "mine"},
                         Case{"[1, 2]", "test"}, Case{"not json", "test"}, Case{R"({"LoginData": {}})", "test"}}) {
        std::filesystem::create_directories(test.dataPath() / "host");
        std::ofstream(test.dataPath() / "host" / "init.json") << c.answer;
        // The counter belongs to the fixture and runs on across roots, so it is cleared to see
        // exactly one start per answer.
        initDone = 0;
        StartClient();
        test.StepFrames(2);
        EXPECT_EQ(initDone, 1) << c.answer;
        EXPECT_EQ(client->Config->TypeName, c.typeName) << c.answer;
        client->Destroy();
        // Lets the destroyed root go before the next round creates a new one.
        test.StepFrames(1);
    }
}

TEST_F(NativeModuleTest, WithoutAnInitAnswerTheStartWaitsAndWarnsEveryTenSeconds) {
    testing_support::LogCapture log;
    DesktopHost::Instance().Script("init", {.never = true});
    StartClient();
    // Warnings fall due at 10 and 20 seconds; the third would come at 30, so 25 seconds give
    // exactly two, with room on either side.
    test.StepSeconds(25);
    EXPECT_EQ(initDone, 0);
    int warnings = 0;
    for (const auto& line : log.Lines())
        if (line.message.find("still waiting for the host's answer to \"init\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);
}

TEST_F(NativeModuleTest, EachReplyIsDeliveredOnceAndANonObjectReplyGivesNone) {
    StartClient();
    test.StepFrames(2);
    DesktopHost::Instance().Script("login", {.reply = "not json"});
    std::vector<std::string> replies;
    // A reply that is no JSON object still runs the callback, with a null pointer, so the caller
    // is not left waiting. Callbacks must test the pointer before they use it.
    native().Login(nullptr, [&](const JObjectPtr& reply) { replies.push_back(reply ? reply->ToString() : "none"); });
    test.StepFrames(2);
    EXPECT_EQ(replies, (std::vector<std::string>{"none"}));

    // The same id twice: the second reply is ignored.
    const int id = native().nativeDelegate.WrapCallback(
        [&](const JObjectPtr& reply) { replies.push_back(reply ? reply->ToString() : "none"); });
    // OnCallback only queues the reply. The first use of the id takes the callback, so the second
    // finds none, and 99 was never handed out; neither may disturb the delivery of the first.
    native().nativeDelegate.OnCallback(id, R"({"a":1})");
    native().nativeDelegate.OnCallback(id, R"({"a":2})");
    native().nativeDelegate.OnCallback(99, R"({"a":3})");
    EXPECT_EQ(replies.size(), 1u);  // not before the next frame
    test.StepFrames(1);
    EXPECT_EQ(replies, (std::vector<std::string>{"none", R"({"a":1})"}));
}

TEST_F(NativeModuleTest, AfterARestartReplyIdsStartAgainAndOnlyTheNewRootHearsTheHost) {
    StartClient();
    test.StepFrames(2);
    // Probes the counter by taking the next number.
    EXPECT_EQ(native().nativeDelegate.WrapCallback([](const JObjectPtr&) {}), 2);  // "init" had 1
    client->Destroy();
    test.StepFrames(1);
    StartClient();
    test.StepFrames(2);
    // Both roots count into the same fixture counter: one for the first start and one for the
    // second. A 3 would mean that the destroyed root had heard the new answer as well.
    EXPECT_EQ(initDone, 2);
    EXPECT_EQ(native().nativeDelegate.WrapCallback([](const JObjectPtr&) {}), 2);
}

TEST_F(NativeModuleTest, ConfigUpdateEventsReachTheOverrideLayerAtOnce) {
    StartClient();
    test.StepFrames(2);
    int notices = 0;
    client->Config->OnChange.push_back([&] { ++notices; });
    // No frame is stepped between raising the event and checking the setting, so the listener has
    // to run inside Raise.
    DesktopHost::Instance().Raise("Config.Update", R"({"SupportSNS": true})");
    EXPECT_TRUE(client->Config->SupportSNS);
    DesktopHost::Instance().Raise("Config.Update", "garbage");  // none: notices, changes nothing
    EXPECT_TRUE(client->Config->SupportSNS);
    // One notice for the real update and one for the garbage: OnChange reports that an update came
    // in, not that a value differs.
    EXPECT_EQ(notices, 2);
    // A removed listener hears nothing more.
    int heard = 0;
    // The returned registration, together with the event's name, is what RemoveEvent needs to find
    // this listener again.
    const int registration = native().RegisterEvent("X", [&](const JObjectPtr&) { ++heard; });
    native().OnEvent("X", "{}");
    native().RemoveEvent("X", registration);
    native().OnEvent("X", "{}");
    EXPECT_EQ(heard, 1);
}

// Two refusals are told apart by their text: a name the table lacks, and a name the table has but
// the host gives no function for.
TEST_F(NativeModuleTest, UnknownFunctionsAreRefusedWithTheirMessages) {
    try {
        (void)NativeModule::getFunc("nope");
        // FAIL() returns from the test by default and does not throw, so the catch below cannot
        // swallow it.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "NativeFunc nope not found in dict");
    }
    DesktopHost::Instance().Script("review", {.unnamed = true});
    try {
        (void)NativeModule::getFunc("review");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "NativeFunc review not found");
    }
    // Pins the size of the table; adding or removing a function means changing this number too.
    EXPECT_EQ(NativeModule::funcIdMap.size(), 49u);
    EXPECT_EQ(NativeModule::getFunc("removeCloudArchive"), "removeCloudArchive");
}

TEST_F(NativeModuleTest, TheDeviceIdFollowsItsRules) {
    const std::string engineId = engine::DeviceId::UniqueIdentifier();
    struct Case {
        const char* hostAnswer;
        std::string expected;
    };
    const Case cases[] = {
        {"ab cd-12\t3", "abcd-123"},
        {"00000000-0000-0000-0000-0000 00000000", engineId},
        {"", engineId},
    };
    for (const Case& c : cases) {
        // Both the cached and the stored id are emptied, or this round would get the id of the
        // round before and never ask the host.
        NativeModule::ResetDeviceIdCache();
        foundation::EncryptedPrefs::SetString("UDID", "");
        DesktopHost::Instance().Script("getDeviceID", {.reply = c.hostAnswer});
        EXPECT_EQ(NativeModule::GetDeviceID(), c.expected) << c.hostAnswer;
        EXPECT_EQ(foundation::EncryptedPrefs::GetString("UDID", ""), c.expected);
    }
}

TEST_F(NativeModuleTest, AStoredDeviceIdWinsAndAFailingHostLeavesTheEngineIdUnstored) {
    foundation::EncryptedPrefs::SetString("UDID", "stored-id");
    DesktopHost::Instance().StartRecordingCalls();
    // The stored id is taken before the host is asked, which the call count below confirms.
    EXPECT_EQ(NativeModule::GetDeviceID(), "stored-id");
    EXPECT_EQ(CallsOf("getDeviceID"), 0);

    NativeModule::ResetDeviceIdCache();
    foundation::EncryptedPrefs::SetString("UDID", "");
    DesktopHost::Instance().Script("getDeviceID", {.error = "host gone"});
    // The first call passes the host's error on but has already cached the engine's id, so the
    // second call returns it without throwing. As nothing is stored, the host can be asked again
    // once the cache is reset.
    EXPECT_THROW((void)NativeModule::GetDeviceID(), NativeHostError);
    EXPECT_EQ(NativeModule::GetDeviceID(), engine::DeviceId::UniqueIdentifier());  // cached
    EXPECT_EQ(foundation::EncryptedPrefs::GetString("UDID", ""), "");               // not stored
}

TEST_F(NativeModuleTest, AnalyticsParametersReachTheHostAsTheirKinds) {
    auto list = foundation::json::JArray::Make();
    list->Add(1);
    // The pairs keep the order they are given in, which is why the checks below can use positions.
    const HostMap map = NativeModule::ToHostMap({{"int", std::int32_t{1}},
                                                 {"text", std::string("a")},
                                                 {"double", 2.5},
                                                 {"float", 0.1f},
                                                 {"long", std::int64_t{1} << 40},
                                                 {"flag", true},
                                                 {"list", list}});
    ASSERT_EQ(map.size(), 7u);
    EXPECT_EQ(std::get<std::int32_t>(map[0].second), 1);
    EXPECT_EQ(std::get<std::string>(map[1].second), "a");
    EXPECT_EQ(std::get<double>(map[2].second), 2.5);
    // Widening 0.1f directly would give about 0.1000000015 and fail this exact comparison.
    EXPECT_EQ(std::get<double>(map[3].second), 0.1);  // from the float's text, not its binary value
    // 64-bit integers travel as doubles. 2 to the power 40 is exact there; above 2 to the power 53
    // digits could be lost.
    EXPECT_EQ(std::get<double>(map[4].second), 1099511627776.0);
    EXPECT_EQ(std::get<bool>(map[5].second), true);
    EXPECT_EQ(std::get<foundation::json::JArrayPtr>(map[6].second)->Count(), 1);
    EXPECT_TRUE(NativeModule::ToHostMap({}).empty());
}

TEST_F(NativeModuleTest, RequestTrackingAnswersAtOnceWithoutTheHost) {
    StartClient();
    test.StepFrames(2);
    // Starting a recording drops the calls noted so far, so those of the start-up do not count
    // here.
    DesktopHost::Instance().StartRecordingCalls();
    std::string answer;
    native().RequestTracking([&](const JObjectPtr& reply) { answer = reply->ToString(); });
    EXPECT_EQ(answer, R"({"Status":true})");
    EXPECT_TRUE(DesktopHost::Instance().calls().empty());
}

}  // namespace

#include "client/native/NativeBackPress.h"
#include "client/native/desktop/DesktopHost.h"
#include "client/native/desktop/DesktopScreens.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"

namespace {

TEST(NativeBackPressTest, ReleasingTheBackKeyAsksTheHostToQuit) {
    NativeFixture fixture;
    engine::InputSystem input;
    fixture.test.engine().AddSystem(input);
    fixture.StartClient();
    fixture.test.StepFrames(2);
    engine::SceneObject::Create("Back")->AddComponent<NativeBackPress>();
    input.Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    fixture.test.StepFrames(1);
    EXPECT_FALSE(fixture.test.engine().quitRequested());
    // Only the release asks to quit; the key press alone, one frame earlier, changed nothing.
    input.Inject(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    fixture.test.StepFrames(2);
    EXPECT_TRUE(DesktopHost::Instance().screens().quitOpen());  // the host asks before it quits
    // The input system is a local declared after the fixture and is destroyed before it, so it
    // must leave the engine while both still exist.
    fixture.test.engine().RemoveSystem(input);
}

}  // namespace
