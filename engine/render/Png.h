#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Texture;

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size a PNG file declares in its header, read without decoding the picture; none, with a
// reason in error, when the file is not a PNG.
[[nodiscard]] std::optional<PngSize> ReadPngSize(const std::filesystem::path& file, std::string& error);

// Writes a texture's pixels as a PNG file through SDL_image; false (and an error logged) on failure.
bool SavePng(const Texture& image, const std::string& path);

}  // namespace engine
