#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Builds an asset bundle (see AssetBundle): collects files under their relative entry paths,
// then writes the archive in one go. Entry paths use "/" and stay inside the bundle: no
// absolute path, no empty, "." or ".." segment, no backslash.
class AssetBundleWriter {
public:
    // Each returns false (and logs why) for a bad entry path or an unreadable source; a later
    // entry of the same path replaces an earlier one.
    bool AddBytes(std::string_view entryPath, std::vector<std::uint8_t> bytes);
    bool AddFile(std::string_view entryPath, const std::filesystem::path& source);
    // Every regular file below the folder, under its path relative to the folder.
    bool AddFolder(const std::filesystem::path& folder);

    // Writes the bundle through a temporary file renamed over the target, so a failed write
    // leaves any earlier bundle as it was.
    bool Save(const std::filesystem::path& bundleFile) const;

    [[nodiscard]] static bool IsValidEntryPath(std::string_view entryPath);
    [[nodiscard]] std::size_t entryCount() const { return entries_.size(); }

private:
    struct Entry {
        std::string path;
        std::vector<std::uint8_t> bytes;
    };
    Entry* FindEntry(std::string_view path);

    std::vector<Entry> entries_;  // in the order first added
};

}  // namespace engine

// Usage:
//   engine::AssetBundleWriter writer;
//   writer.AddFolder("build/bundle-src/UI");
//   writer.Save("out/UI_!_MainBoard");
