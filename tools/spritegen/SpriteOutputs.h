#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/spritegen/Canvas.h"

namespace spritegen {

// The resource files the generator writes under a resources folder, in writing order:
// "Cells.png", "Cells.atlas.txt", "Play.png", "Play.atlas.txt", "Balls.png", "Balls.atlas.txt",
// "Theme/0/bg.png", "Theme/1/bg.png".
[[nodiscard]] std::vector<std::string> OutputFiles();

// Draws everything and writes it under `resourcesFolder`; the first file that could not be
// written, or none on success.
[[nodiscard]] std::optional<std::filesystem::path> WriteSprites(const std::filesystem::path& resourcesFolder);

// Every sprite on one page for looking at: bricks tinted along a sample colour ramp over the dark
// and light backgrounds, then the pickups, play pieces and ball skins.
[[nodiscard]] Canvas ContactSheet();

}  // namespace spritegen
