/*
 * Brings together a listener that records callbacks, a loopback HTTP server and a running engine
 * for the update tests. A test prepares the folder and the replies, calls Manager and Check, then
 * steps frames until the awaited line is recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "foundation/json/JObject.h"
#include "foundation/security/MD5Util.h"
#include "framework/http/HttpManager.h"
#include "framework/resources/ResManager.h"
#include "framework/update/UpdateManager.h"
#include "tests/framework/update/UpdateListenerRecord.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestEngine.h"

namespace update_test {

inline constexpr int kVersion = 110;

// A running engine, the loopback update service and the download folder.
class UpdateFixture : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path Folder() const { return framework::ResManager::FullDownloadDir(); }

    // The temporary stream closes at the end of its statement, so the file is complete on return.
    // Binary mode keeps the bytes as given, which the MD5 checks rely on.
    void WriteFile(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / name, std::ios::binary) << content;
    }
    // A missing file reads as an empty string; use Exists to tell the two apart.
    [[nodiscard]] std::string ReadFile(const std::string& name) const {
        std::ifstream in(Folder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    [[nodiscard]] bool Exists(const std::string& name) const { return std::filesystem::exists(Folder() / name); }

    // The check reply {"P": {...}}.
    void AnswerCheck(const std::string& answer) {
        // The answer is pasted in unescaped and must be JSON text itself. A later call replaces
        // the reply, even between two checks of one test.
        server.SetReply("/check", {.body = "{\"P\":" + answer + "}", .contentType = "application/json"});
    }
    void ServePatch(const std::string& name, const std::string& content) {
        server.SetReply("/patch/" + name, {.body = content});
    }

    // Runs Init on the shared instance at each call. Init takes the patch level from the index on
    // disk, so write the local files first.
    framework::UpdateManager& Manager(bool enable = true) {
        framework::UpdateManager* manager = framework::UpdateManager::Ins();
        manager->Init(kVersion, enable);
        return *manager;
    }
    void Check(framework::UpdateManager& manager) {
        manager.CheckUpdate(server.Url("/check"), nullptr, &listener);
    }

    // Steps frames, with short real pauses for the loopback peer, until done or 5 s passed.
    void StepUntil(const std::function<bool()>& done) {
        // Real time, not engine time. Running out of it is not reported, so the caller must assert
        // the result it waited for.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            test.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Ends at once if the line is already recorded; a test with several rounds clears the lines
    // before each.
    void StepUntilLine(const std::string& line) {
        StepUntil([&] { return listener.Has(line); });
    }
    [[nodiscard]] std::size_t ChecksSent() const {
        std::size_t checks = 0;
        for (const auto& request : server.Requests()) checks += request.path == "/check";
        return checks;
    }

    static std::string Md5(const std::string& text) { return foundation::MD5Util::GetMD5(text); }

    // Members are destroyed in reverse order: the engine goes first, while the server and the
    // listener still exist.
    UpdateListenerRecord listener;
    testing_support::HttpTestServer server;
    testing_support::TestEngine test;
};

}  // namespace update_test
