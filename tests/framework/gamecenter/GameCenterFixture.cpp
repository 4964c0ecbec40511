/*
 * Puts the game-center client into a known state around each test and gives the tests a view of
 * what it stored and sent. The stored side is read straight from the files under the data folder,
 * the sent side from the uploads the loopback peer has kept. Both are reduced to lists of entry
 * types, so a test can compare a whole history in one expectation.
 */
#include "tests/framework/gamecenter/GameCenterFixture.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace gamecenter_test {

using foundation::json::JArray;
using foundation::json::JObject;
using VyPlugin::QuorvaCenter;

// The client's state is static and outlives a test, so it is cleared before the new address is
// set. The members are built before this body runs, so the peer already has an address.
GameCenterTest::GameCenterTest() {
    QuorvaCenter::ResetProcessState();
    QuorvaCenter::SetBaseURL(peer.BaseUrl());
}

// This body runs before the members are destroyed, so the client is reset while the engine and the
// peer still exist.
GameCenterTest::~GameCenterTest() {
    QuorvaCenter::ResetProcessState();
    QuorvaCenter::SetBaseURL("");
}

foundation::json::JObjectPtr GameCenterTest::ReadObject(const std::string& relative) const {
    std::ifstream in(File(relative));
    return JObject::OptParse(std::string(std::istreambuf_iterator<char>(in), {}));
}

foundation::json::JArrayPtr GameCenterTest::ReadArray(const std::filesystem::path& file) const {
    std::ifstream in(file);
    return JArray::OptParse(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::vector<std::filesystem::path> GameCenterTest::EventFiles() const {
    std::vector<std::pair<std::int64_t, std::filesystem::path>> numbered;
    std::error_code error;
    // With the error code, a missing folder gives an empty range instead of an exception, and so
    // an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(File("quorva/event"), error)) {
        const std::string name = entry.path().filename().string();
        std::int64_t number = 0;
        const auto [at, parseError] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole name must be a number: "pending" does not parse, and "12.tmp" stops at the
        // dot.
        if (parseError == std::errc() && at == name.data() + name.size()) numbered.emplace_back(number, entry.path());
    }
    // Pairs sort by number first, so 9 comes before 10, which sorting by name would turn round.
    std::ranges::sort(numbered);
    std::vector<std::filesystem::path> files;
    for (auto& [number, path] : numbered) files.push_back(path);
    return files;
}

std::vector<std::string> GameCenterTest::EntryTypes() const {
    std::vector<std::string> types;
    for (const auto& file : EventFiles()) {
        const auto entries = ReadArray(file);
        for (const auto& entry : *entries) types.push_back((*entry)["type"]->OptString(""));
    }
    return types;
}

std::vector<std::vector<std::string>> GameCenterTest::UploadedTypes() const {
    std::vector<std::vector<std::string>> uploads;
    for (const std::string& text : peer.Uploads()) {
        std::vector<std::string> types;
        const auto logs = (*JObject::OptParse(text))["logs"]->OptArray();
        for (const auto& entry : *logs) types.push_back((*entry)["type"]->OptString(""));
        uploads.push_back(types);
    }
    return uploads;
}

void GameCenterTest::WriteEventFile(std::int64_t name, int count, const std::string& type) const {
    std::filesystem::create_directories(File("quorva/event"));
    const auto entries = JArray::Make();
    for (int i = 0; i < count; ++i) {
        auto entry = JObject::Make();
        entry->Add("type", type);
        entry->Add("n", i);
        entries->Add(entry);
    }
    std::ofstream(File("quorva/event") / std::to_string(name)) << entries->ToString();
}

}  // namespace gamecenter_test
