#pragma once

#include <string>

namespace engine {

class Texture;

// Writes a texture's pixels as a PNG file through SDL_image; false (and an error logged) on failure.
bool SavePng(const Texture& image, const std::string& path);

}  // namespace engine
