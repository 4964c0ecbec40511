#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "tests/support/TempDir.h"

namespace ui_test {

// The last frame of `render` as written to `file`. With BRICKFIELD_UI_SHOTS_DIR set the file is
// kept there to be looked at; otherwise it goes to a scratch folder.
inline std::shared_ptr<engine::Texture> Screenshot(engine::RenderSystem& render, const std::string& file) {
    testing_support::TempDir scratch;
    const char* keep = std::getenv("BRICKFIELD_UI_SHOTS_DIR");
    const std::filesystem::path folder = keep && *keep ? std::filesystem::path(keep) : scratch.Path();
    const std::string path = (folder / file).string();
    if (!render.SaveScreenshot(path)) return nullptr;
    return engine::Texture::LoadPng(path);
}

inline int Red(std::uint32_t rgba) { return static_cast<int>((rgba >> 24) & 255); }
inline int Green(std::uint32_t rgba) { return static_cast<int>((rgba >> 16) & 255); }
inline int Blue(std::uint32_t rgba) { return static_cast<int>((rgba >> 8) & 255); }

}  // namespace ui_test
