#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace VyPlugin {

// The game-center client's files under "quorva/" in the application's data folder. Every write
// goes through a temporary file and a rename, so a crash mid-write leaves the old contents.
class GameCenterFiles {
public:
    GameCenterFiles() = delete;

    // Full path of a path relative to the data folder ("quorva/session").
    [[nodiscard]] static std::filesystem::path Path(std::string_view relative);
    [[nodiscard]] static bool Exists(std::string_view relative);
    static void CreateFolder(std::string_view relative);

    // The file's text; none when it cannot be read.
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& file);
    // An object or array read from a file; unparsable text or another root reads as empty.
    [[nodiscard]] static foundation::json::JObjectPtr ReadObject(const std::filesystem::path& file);
    [[nodiscard]] static foundation::json::JArrayPtr ReadArray(const std::filesystem::path& file);
    // Writes compact JSON text (or the text as it is); a failure is logged and the old file kept.
    static void Write(const std::filesystem::path& file, const foundation::json::JToken& token);
    static void WriteText(const std::filesystem::path& file, std::string_view text);
    static void Delete(const std::filesystem::path& file);

    // Event files: names that read as a 64-bit integer (Unix seconds of creation), oldest first.
    struct EventFile {
        std::int64_t created;
        std::filesystem::path path;
    };
    [[nodiscard]] static std::vector<EventFile> EventFiles(std::string_view folder);
    // The first free event file name in the folder counting up from `now`.
    [[nodiscard]] static std::filesystem::path NextFreeEventFile(std::string_view folder, std::int64_t now);
};

}  // namespace VyPlugin
