/*
 * Checks how the client configuration is put together from a shipped, encrypted asset and three
 * layers applied while running: native, server and third. Each update merges its object into one
 * layer by member name, works out the fields again from the highest layer with a usable value, and
 * calls the OnChange listeners. The asset tests point the resource root at a temporary folder,
 * where the configuration text can be missing or damaged.
 */
#include "client/config/ClientConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "foundation/json/JObject.h"
#include "foundation/security/DESUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using foundation::json::JObject;
using foundation::json::JType;

foundation::json::JObjectPtr Json(const char* text) { return JObject::Parse(text); }

TEST(ClientConfigTest, FeatureFieldsStartAtTheirDefaults) {
    ClientConfig config;
    // An update with no members must leave the fields at their defaults.
    config.UpdateNativeConfig(Json("{}"));
    EXPECT_EQ(config.TypeName, "test");
    EXPECT_TRUE(config.SupportFeedback);
    EXPECT_TRUE(config.SupportUserCenter);
    EXPECT_TRUE(config.SupportShare);
    EXPECT_FALSE(config.SupportCDKey);
    EXPECT_FALSE(config.SupportSNS);
    EXPECT_EQ(config.AdHideTime, nullptr);
    // Looking up an unknown name gives a node of type None that carries the name, not a null
    // pointer, so callers can go on reading from it.
    EXPECT_EQ(config["Missing"]->Type(), JType::None);
    EXPECT_EQ(config["Missing"]->Name(), "Missing");
}

TEST(ClientConfigTest, TheHighestLayerWithAValidValueWins) {
    struct Case {
        const char* native;
        const char* server;
        const char* third;
        bool expected;
    };
    // The third layer outranks the server, and the server outranks the native layer. A null counts
    // as no value, so the last case, with nothing but a null, ends at the default false.
    const Case cases[] = {
        {R"({"SupportSNS": true})", "{}", R"({"SupportSNS": false})", false},
        {R"({"SupportSNS": true})", "{}", R"({"SupportSNS": null})", true},  // null falls through
        {R"({"SupportSNS": false})", R"({"SupportSNS": true})", "{}", true},
        {R"({"SupportSNS": false})", R"({"SupportSNS": true})", R"({"SupportSNS": false})", false},
        {"{}", R"({"SupportSNS": null})", "{}", false},
    };
    for (const Case& c : cases) {
        // Layers merge across updates, so each case needs a configuration of its own.
        ClientConfig config;
        config.UpdateNativeConfig(Json(c.native));
        config.UpdateServerConfig(Json(c.server));
        config.UpdateThirdConfig(Json(c.third));
        EXPECT_EQ(config.SupportSNS, c.expected) << c.native << " " << c.server << " " << c.third;
    }
}

TEST(ClientConfigTest, LayerUpdatesMergeByNameAndAlwaysNotify) {
    ClientConfig config;
    int notices = 0;
    // Two listeners are registered, so one update adds two notices: two updates make 4, and the
    // update with null below makes 6.
    config.OnChange.push_back([&] { ++notices; });
    config.OnChange.push_back([&] { ++notices; });

    config.UpdateNativeConfig(Json(R"({"TypeName": "store", "share_url": "https://a.test", "InterAD": {"Over": 1}})"));
    config.UpdateNativeConfig(Json(R"({"CanAutoLogin": true})"));
    EXPECT_EQ(notices, 4);
    EXPECT_EQ(config.TypeName, "store");  // other members stay
    EXPECT_EQ(config.ShareURL, "https://a.test");
    EXPECT_TRUE(config.CanAutoLogin);
    EXPECT_EQ(config["InterAD"]->Type(), JType::Object);

    config.UpdateThirdConfig(nullptr);  // no object: notices, changes nothing
    EXPECT_EQ(notices, 6);
    EXPECT_EQ(config.TypeName, "store");
}

TEST(ClientConfigTest, AValueOfTheWrongKindKeepsTheField) {
    ClientConfig config;
    config.UpdateNativeConfig(Json(R"({"SupportSNS": true, "TypeName": "a"})"));
    // An object cannot be read as a switch nor an array as a text, so both fields fall back to the
    // native values.
    config.UpdateThirdConfig(Json(R"({"SupportSNS": {"x": 1}, "TypeName": [1]})"));
    EXPECT_TRUE(config.SupportSNS);
    EXPECT_EQ(config.TypeName, "a");
    // These members replace the unusable ones in the third layer. The text "false" is read as a
    // switch and the number 7 as the text "7".
    config.UpdateThirdConfig(Json(R"({"SupportSNS": "false", "TypeName": 7})"));  // readable texts and numbers
    EXPECT_FALSE(config.SupportSNS);
    EXPECT_EQ(config.TypeName, "7");
}

TEST(ClientConfigTest, AdHideTimeIsAnArrayOrNone) {
    ClientConfig config;
    config.UpdateNativeConfig(Json(R"({"AdHideTime": [[1, 5], [9, 18]]})"));
    ASSERT_NE(config.AdHideTime, nullptr);
    EXPECT_EQ(config.AdHideTime->Count(), 2);
    // An object here does not fall through to the native array as a null switch would; the field
    // becomes null.
    config.UpdateServerConfig(Json(R"({"AdHideTime": {"days": 1}})"));
    EXPECT_EQ(config.AdHideTime, nullptr);
}

TEST(ClientConfigTest, TheShippedAssetCarriesTheBuildSettings) {
    const auto config = ClientConfig::Load();
    EXPECT_EQ(config->Version, "1.0.0");
    EXPECT_EQ(config->VersionCode, 100);
    EXPECT_FALSE(config->TVMode);
    EXPECT_FALSE(config->Log);
    EXPECT_EQ(config->QuorvaAppID, "brickfield-desktop");
    const auto json = config->ToJson();
    // The version fields loaded above are not part of the written JSON, and the comparison fixes
    // the order of the keys too.
    EXPECT_EQ(json->Keys(), (std::vector<std::string>{"TVMode", "Log", "ShowFPS", "QuorvaAppID"}));
}

class ClientConfigAssetTest : public ::testing::Test {
protected:
    ClientConfigAssetTest() : saved_(engine::Resources::AssetsRoot()) {
        // DESKey.txt is copied along because the test both encrypts and loads assets while this
        // root is in force.
        std::filesystem::create_directories(dir_ / "Resources");
        std::filesystem::copy_file(saved_ / "Resources" / "DESKey.txt", dir_ / "Resources" / "DESKey.txt");
        engine::Resources::SetAssetsRoot(dir_.Path());
    }
    // The root is put back before the members are destroyed, so it does not point at the temporary
    // folder while that goes away.
    ~ClientConfigAssetTest() override { engine::Resources::SetAssetsRoot(saved_); }

    void WriteAsset(const std::string& text) { std::ofstream(dir_ / "Resources" / "ClientConfig.txt") << text; }

    testing_support::TempDir dir_;
    std::filesystem::path saved_;
};

TEST_F(ClientConfigAssetTest, AMissingBadOrNonObjectAssetKeepsTheDefaults) {
    testing_support::LogCapture log;
    const std::string assets[] = {
        "",                                                   // no asset at all (written below as absent)
        "not a cipher text",                                  // undecipherable
        foundation::DESUtil::DefaultEncrypt(R"([1, 2])"),     // not an object
        foundation::DESUtil::DefaultEncrypt(R"({"Version")"), // not JSON
    };
    for (const std::string& asset : assets) {
        // The asset of the previous round has to go, or the empty case would load it. Removing a
        // file that does not exist is no error.
        std::filesystem::remove(dir_ / "Resources" / "ClientConfig.txt");
        if (!asset.empty()) WriteAsset(asset);
        const auto config = ClientConfig::Load();
        EXPECT_EQ(config->Version, "") << asset;
        EXPECT_EQ(config->VersionCode, 0) << asset;
        EXPECT_EQ(config->QuorvaAppID, "") << asset;
    }
    // The log spans the whole loop, so one round that logs this message is enough.
    EXPECT_TRUE(log.Contains("cannot decipher", engine::LogLevel::Error));
}

}  // namespace
