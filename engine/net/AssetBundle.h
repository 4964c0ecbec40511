#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A read-only asset bundle: a zip archive of resource files under their relative paths
// ("UI/MainBoard.json", "Theme/0/brick.png"), as the bundle writer makes them.
// Movable, not copyable; every read is by the exact entry path or by resource path.
class AssetBundle {
public:
    // None (and an error in the log) when the file is missing or not a bundle.
    [[nodiscard]] static std::optional<AssetBundle> OpenFile(const std::filesystem::path& file);
    // Opens bytes already read; the bundle keeps them.
    [[nodiscard]] static std::optional<AssetBundle> OpenMemory(std::vector<std::uint8_t> bytes);

    AssetBundle(AssetBundle&&) noexcept;
    AssetBundle& operator=(AssetBundle&&) noexcept;
    ~AssetBundle();

    // Every file entry's path, in archive order.
    [[nodiscard]] const std::vector<std::string>& EntryPaths() const { return entryPaths_; }
    [[nodiscard]] bool Contains(std::string_view entryPath) const;
    // The entry for a resource path without extension ("UI/MainBoard" finds "UI/MainBoard.json");
    // an exact entry path is accepted too. The first match in archive order wins.
    [[nodiscard]] std::optional<std::string> FindResource(std::string_view resourcePath) const;

    // The entry's bytes, or none (and an error in the log) when it is missing or unreadable.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view entryPath) const;
    [[nodiscard]] std::optional<std::string> ReadText(std::string_view entryPath) const;

private:
    struct Archive;
    explicit AssetBundle(std::unique_ptr<Archive> archive);

    std::unique_ptr<Archive> archive_;   // the open libzip archive and its source bytes
    std::vector<std::string> entryPaths_;
};

}  // namespace engine

// Usage:
//   if (auto bundle = engine::AssetBundle::OpenFile(dataDir / "Update" / "UI_!_MainBoard"))
//       if (auto entry = bundle->FindResource("MainBoard")) auto text = bundle->ReadText(*entry);
