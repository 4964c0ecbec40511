#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"

// The desktop host's files in its data folder.
namespace desktop_files {

// A name that stays inside its folder: not empty, no separator, not "." or "..".
[[nodiscard]] bool IsPlainFileName(std::string_view name);
[[nodiscard]] std::optional<std::string> Read(const std::filesystem::path& path);
// Through a temporary file and a rename; false (and a logged error) when it cannot.
bool Write(const std::filesystem::path& path, std::string_view text);
// Appends one line; false (and a logged error) when it cannot.
bool AppendLine(const std::filesystem::path& path, std::string_view line);
// The object stored in a JSON file, or a new empty one.
[[nodiscard]] foundation::json::JObjectPtr ReadObject(const std::filesystem::path& path);

}  // namespace desktop_files
