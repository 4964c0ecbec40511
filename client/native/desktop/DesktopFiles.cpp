/*
 * Checks file names and reads, replaces or extends files for the host. Failed writes are logged
 * and returned as false, while a file that cannot be opened for reading gives an empty optional,
 * which ReadObject passes on as empty text.
 */
#include "client/native/desktop/DesktopFiles.h"

#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/prefs/AtomicFile.h"

namespace desktop_files {

bool IsPlainFileName(std::string_view name) {
    // A backslash is refused on every platform, and a zero byte because it would end the path
    // early in system calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool Write(const std::filesystem::path& path, std::string_view text) {
    // The error can be dropped: without the folder the write below fails and reports it.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string error;
    if (engine::WriteFileAtomically(path, text, error)) return true;
    engine::Debug::LogError("DesktopHost: cannot write " + path.string() + ": " + error);
    return false;
}

bool AppendLine(const std::filesystem::path& path, std::string_view line) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << line << '\n';
    // Flushing first brings buffered write errors into the stream state tested next.
    file.flush();
    if (file) return true;
    engine::Debug::LogError("DesktopHost: cannot append to " + path.string());
    return false;
}

foundation::json::JObjectPtr ReadObject(const std::filesystem::path& path) {
    const std::optional<std::string> text = Read(path);
    return foundation::json::JObject::OptParse(text.value_or(""));
}

}  // namespace desktop_files
