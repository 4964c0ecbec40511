#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "framework/gamecenter/QuorvaCenter.h"
#include "tests/client/native/NativeFixture.h"
#include "tests/support/GameCenterPeer.h"

// A client root started against the desktop host, whose start-up configuration points the
// game-center client at the loopback game-center peer; fresh game-center and advert state.
struct ServicesFixture : NativeFixture {
    ServicesFixture() {
        VyPlugin::QuorvaCenter::ResetProcessState();
        AdsModule::ResetCounters();
    }
    ~ServicesFixture() {
        VyPlugin::QuorvaCenter::ResetProcessState();
        VyPlugin::QuorvaCenter::SetBaseURL("");
        AdsModule::ResetCounters();
    }

    // Starts the root with the host's start-up "Config" holding the peer's address and the
    // given members (JSON text without braces, e.g. R"("InterAD": {"Over": 1})").
    void Start(const std::string& configMembers = "") {
        const std::filesystem::path folder = test.dataPath() / "host";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "init.json") << R"({"Config": {"QuorvaURL": ")" << peer.BaseUrl() << '"'
                                            << (configMembers.empty() ? "" : ", " + configMembers) << "}}";
        StartClient();
        for (int frame = 0; frame < 10 && !Client::IsInited(); ++frame) test.StepFrames(1);
    }
    void StepUntil(const std::function<bool()>& done) { test.StepUntil(done); }

    testing_support::GameCenterPeer peer;
};
