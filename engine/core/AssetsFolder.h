#pragma once

#include <filesystem>

namespace engine {

// The program's assets folder, found at run time; the one place the resource loader and the key
// assets learn it from. In order:
//   1. $BRICKFIELD_ASSETS_DIR, when set and not empty (read at every call);
//   2. "assets" next to the executable, as an installed program has it;
//   3. the nearest "assets" above the executable's folder, which is the source tree's when the
//      program (or a test) runs from the build folder.
// A candidate counts only when it holds a "Resources" folder. Empty when none is found.
[[nodiscard]] std::filesystem::path AssetsFolder();

// Steps 2 and 3 from a given executable folder.
[[nodiscard]] std::filesystem::path FindAssetsFolderFrom(const std::filesystem::path& executableFolder);

}  // namespace engine
