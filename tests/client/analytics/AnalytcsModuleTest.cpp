/*
 * Follows analytics from the game's events to the host, and the session log from start-up to the
 * service's upload endpoint. The peer plays that service: it keeps the uploaded bodies and hands
 * out a configuration. The last test takes that configuration back through the client
 * configuration to its fields and to the advert targets, and then into a second client root.
 */
#include "client/analytics/AnalytcsModule.h"

#include <gtest/gtest.h>

#include "client/analytics/StatEvent.h"
#include "foundation/json/JObject.h"
#include "tests/client/HostAnalytics.h"
#include "tests/client/ServicesFixture.h"

namespace {

using foundation::json::JArray;
using foundation::json::JObject;
using VyPlugin::QuorvaCenter;

struct AnalytcsModuleTest : ::testing::Test, ServicesFixture {};

TEST_F(AnalytcsModuleTest, EventsReachTheHostWithTheirIdsAndConvertedValues) {
    Start();
    StatEvent::主界面.Trigger({{"商店按钮", 1}});
    StatEvent::设置界面.Trigger({{"兑换码", 1}});
    auto goods = JArray::Make();
    goods->Add(1001);
    // Values are turned into text by kind: true becomes True, 5000000000 becomes 5E+09, and an
    // array becomes its JSON text. The event name in the expected line ends in a blank that
    // belongs to it.
    StatEvent::钻石的数量统计.Trigger({{"on", true}, {"big", std::int64_t{5000000000}}, {"list", goods}, {"text", "x"}});
    EXPECT_EQ(client_test::HostAnalytics(),
              (std::vector<std::string>{"主界面|商店按钮=1", "设置界面 |兑换码=1",
                                        "钻石的数量统计 |on=True|big=5E+09|list=[1001]|text=x"}));
}

TEST_F(AnalytcsModuleTest, WithoutAClientRootNothingIsReported) {
    // Start() is left out on purpose; Trigger must cope without a client and drop the event.
    StatEvent::主界面.Trigger({{"商店按钮", 1}});
    EXPECT_TRUE(client_test::HostAnalytics().empty());
}

TEST_F(AnalytcsModuleTest, StartUpOpensASessionForTheDeviceAndUploadsIt) {
    Start();
    // Waiting for the upload alone is not enough: sending must also have ended before the uploads
    // are counted.
    StepUntil([&] { return !peer.Uploads().empty() && !QuorvaCenter::IsSendingLog(); });
    ASSERT_EQ(peer.Uploads().size(), 1u);
    const auto body = JObject::OptParse(peer.Uploads()[0]);
    const auto logs = (*body)["logs"]->OptArray();
    ASSERT_EQ(logs->Count(), 2);
    EXPECT_EQ((*(*logs)[0])["type"]->OptString(""), "open");
    EXPECT_EQ((*(*logs)[1])["type"]->OptString(""), "login");
    // Nobody has logged in, so the device id serves as the user id and the name is "none".
    EXPECT_EQ((*(*logs)[1])["uid"]->OptString(""), NativeModule::GetDeviceID());
    EXPECT_EQ((*(*logs)[1])["name"]->OptString(""), "none");
    EXPECT_EQ((*body)["udid"]->OptString(""), NativeModule::GetDeviceID());
    EXPECT_EQ((*body)["pkgType"]->OptString(""), native().GetPkgType());
    // The version code is followed by ".-1", so code 100 is sent as "100.-1".
    EXPECT_EQ((*body)["pkgVersion"]->OptString(""), std::to_string(client->Config->VersionCode) + ".-1");
    EXPECT_EQ((*body)["appId"]->OptString(""), client->Config->QuorvaAppID);
}

TEST_F(AnalytcsModuleTest, TheServersConfigurationIsPublishedToTheClientConfiguration) {
    peer.SetConfig(R"({"SupportCDKey": true, "InterAD": {"Over": 1}})");
    Start();
    // The server's answer arrives some frames after the start, so the switch still has its default
    // here.
    EXPECT_FALSE(client->Config->SupportCDKey);
    StepUntil([&] { return client->Config->SupportCDKey; });
    EXPECT_TRUE(client->Config->SupportCDKey);
    EXPECT_EQ(client->Config->FeedbackURL, peer.BaseUrl() + "/feedback?appId=" + client->Config->QuorvaAppID +
                                               "&udid=" + NativeModule::GetDeviceID() + "&uid=" +
                                               NativeModule::GetDeviceID());
    EXPECT_EQ(client->Config->CheckUpdateURL, peer.BaseUrl() + "/api/update/check");
    EXPECT_EQ((*client->Config->ServerConfig)["InterAD"]->ToString(), R"({"Over":1})");
    // A target of 1 lets the very first request show, where the built-in target for Over would
    // refuse it.
    EXPECT_TRUE(AdsModule::SetChannelAdCount("Over"));  // the adverts follow it

    // A new client root: only its configuration listens, and it gets the cached configuration.
    client->Destroy();
    // The old root needs a frame to go away before the new one starts.
    test.StepFrames(1);
    StartClient();
    for (int frame = 0; frame < 10 && !Client::IsInited(); ++frame) test.StepFrames(1);
    EXPECT_TRUE(Client::Ins()->Config->SupportCDKey);
}

}  // namespace
