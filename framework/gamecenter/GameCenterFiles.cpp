/*
 * Resolves the client's paths against the engine's data folder, reads and writes text and JSON
 * there, and lists or names event files. The functions that take a relative name resolve it
 * through Path themselves, while reading, writing and deleting expect a full path, so callers pass
 * theirs through Path first. Failed writes, deletes and folder creations are logged and not
 * returned to the caller.
 */
#include "framework/gamecenter/GameCenterFiles.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/resources/Resources.h"
#include "foundation/json/JToken.h"

namespace VyPlugin {
namespace {

using foundation::json::JArray;
using foundation::json::JObject;

// The whole name must be consumed: "1700000000" is a number, while "pending" and "17.tmp" give
// none, which keeps the pending list out of the event files. A value beyond 64 bits gives none
// too.
std::optional<std::int64_t> EventFileNumber(const std::string& name) {
    std::int64_t number = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, number);
    if (name.empty() || error != std::errc() || at != end) return std::nullopt;
    return number;
}

}  // namespace

std::filesystem::path GameCenterFiles::Path(std::string_view relative) {
    return engine::Engine::Current().dataPath() / std::filesystem::path(relative);
}

// False for a folder, and also when the file's status cannot be read.
bool GameCenterFiles::Exists(std::string_view relative) {
    std::error_code error;
    return std::filesystem::is_regular_file(Path(relative), error);
}

void GameCenterFiles::CreateFolder(std::string_view relative) {
    std::error_code error;
    // A folder that already exists is no error, so repeated calls log nothing.
    std::filesystem::create_directories(Path(relative), error);
    if (error) engine::Debug::LogError("[QuorvaCenter] cannot create " + std::string(relative) + ": " + error.message());
}

std::optional<std::string> GameCenterFiles::ReadText(const std::filesystem::path& file) {
    return engine::ReadWholeFile(file);
}

// An unreadable file is parsed as empty text, so the caller cannot tell it from an empty object.
foundation::json::JObjectPtr GameCenterFiles::ReadObject(const std::filesystem::path& file) {
    return JObject::OptParse(ReadText(file).value_or(""));
}

foundation::json::JArrayPtr GameCenterFiles::ReadArray(const std::filesystem::path& file) {
    return JArray::OptParse(ReadText(file).value_or(""));
}

void GameCenterFiles::Write(const std::filesystem::path& file, const foundation::json::JToken& token) {
    WriteText(file, token.ToString());
}

void GameCenterFiles::WriteText(const std::filesystem::path& file, std::string_view text) {
    std::string error;
    if (!engine::WriteFileAtomically(file, text, error))
        engine::Debug::LogError("[QuorvaCenter] cannot write " + file.string() + ": " + error);
}

void GameCenterFiles::Delete(const std::filesystem::path& file) {
    // Removing a file that is not there sets no error, so a second delete stays quiet.
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) engine::Debug::LogError("[QuorvaCenter] cannot delete " + file.string() + ": " + error.message());
}

std::vector<GameCenterFiles::EventFile> GameCenterFiles::EventFiles(std::string_view folder) {
    std::vector<EventFile> files;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the list comes back
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(Path(folder), error)) {
        if (!entry.is_regular_file(error)) continue;
        if (const auto number = EventFileNumber(entry.path().filename().string()))
            files.push_back({*number, entry.path()});
    }
    // Directory order is unspecified, and sorting by name would put "10" before "9", so the parsed
    // numbers are compared.
    std::ranges::sort(files, {}, &EventFile::created);
    return files;
}

// With now = 100 and files 100 and 101 present, the result is 102. Nothing is created, so a second
// call before the file is written returns the same path.
std::filesystem::path GameCenterFiles::NextFreeEventFile(std::string_view folder, std::int64_t now) {
    const std::filesystem::path base = Path(folder);
    std::error_code error;
    for (std::int64_t name = now;; ++name) {
        std::filesystem::path candidate = base / std::to_string(name);
        if (!std::filesystem::exists(candidate, error)) return candidate;
    }
}

}  // namespace VyPlugin
