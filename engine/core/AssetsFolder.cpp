/*
 * Finds the assets folder from an environment variable or by walking up from the executable, whose
 * path comes from Linux's /proc.
 */
#include "engine/core/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

bool IsAssetsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload makes an unreadable path count as no folder instead of throwing.
    return std::filesystem::is_directory(folder / "Resources", error);
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace

std::filesystem::path FindAssetsFolderFrom(const std::filesystem::path& executableFolder) {
    if (executableFolder.empty()) return {};
    for (std::filesystem::path at = executableFolder;; at = at.parent_path()) {
        if (IsAssetsFolder(at / "assets")) return at / "assets";
        // The root is its own parent, and a relative path runs out into an empty one; either ends
        // the climb.
        if (at == at.parent_path() || at.parent_path().empty()) return {};
    }
}

std::filesystem::path AssetsFolder() {
    if (const char* fromEnvironment = std::getenv("BRICKFIELD_ASSETS_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    // The executable does not move while it runs.
    static const std::filesystem::path found = FindAssetsFolderFrom(ExecutableFolder());
    // The search runs once, and an empty result is kept too.
    return found;
}

}  // namespace engine
