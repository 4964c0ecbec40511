#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "framework/gamecenter/QuorvaCenter.h"
#include "tests/support/GameCenterPeer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace gamecenter_test {

// The application's identity as a test gives it.
struct TestConfig final : VyPlugin::QuorvaConfig {
    std::string appId = "app-1", udid = "device-1", pkgType = "desktop", pkgVersion = "110.-1";
    [[nodiscard]] std::string AppID() const override { return appId; }
    [[nodiscard]] std::string UDID() const override { return udid; }
    [[nodiscard]] std::string PkgType() const override { return pkgType; }
    [[nodiscard]] std::string PkgVersion() const override { return pkgVersion; }
    [[nodiscard]] foundation::json::JObjectPtr DeviceInfo() const override {
        auto info = foundation::json::JObject::Make();
        info->Add("os", "linux");
        return info;
    }
};

// A fresh process state of the game-center client over a fresh data folder, pointed at the
// loopback game-center peer.
class GameCenterTest : public ::testing::Test {
protected:
    GameCenterTest();
    ~GameCenterTest() override;

    void StepUntil(const std::function<bool()>& done) { test.StepUntil(done); }
    // Unix seconds of the fixed clock.
    [[nodiscard]] std::int64_t Now() const { return VyPlugin::QuorvaCenter::Now(); }

    [[nodiscard]] std::filesystem::path File(const std::string& relative) const { return test.dataPath() / relative; }
    [[nodiscard]] foundation::json::JObjectPtr ReadObject(const std::string& relative) const;
    [[nodiscard]] foundation::json::JArrayPtr ReadArray(const std::filesystem::path& file) const;
    // The event files, oldest first.
    [[nodiscard]] std::vector<std::filesystem::path> EventFiles() const;
    // Every entry of the event files, oldest file first, as "type" or "type:time".
    [[nodiscard]] std::vector<std::string> EntryTypes() const;
    // The uploaded entries' types, upload by upload.
    [[nodiscard]] std::vector<std::vector<std::string>> UploadedTypes() const;
    // Writes an event file of `count` entries of this type.
    void WriteEventFile(std::int64_t name, int count, const std::string& type = "login") const;

    std::shared_ptr<TestConfig> config = std::make_shared<TestConfig>();
    testing_support::LogCapture log;
    testing_support::GameCenterPeer peer;
    testing_support::TestEngine test;
};

}  // namespace gamecenter_test
