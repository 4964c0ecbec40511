#include "foundation/security/KeyAssetLoader.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/FileRead.h"

namespace foundation {
namespace {

struct LoaderState {
    std::mutex mutex;
    KeyAssetLoader loader;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

std::filesystem::path AssetsFolder() {
    const char* fromEnvironment = std::getenv("BRICKFIELD_ASSETS_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
    return BRICKFIELD_ASSETS_DIR;
}

std::optional<std::string> ReadIfPresent(const std::filesystem::path& file) {
    std::string error;
    return engine::ReadRegularFile(file, engine::file_limits::TextAsset, error);
}

}  // namespace

void KeyAssets::SetLoader(KeyAssetLoader loader) {
    LoaderState& state = State();
    std::lock_guard lock(state.mutex);
    state.loader = std::move(loader);
}

std::optional<std::string> KeyAssets::Load(const std::string& path) {
    KeyAssetLoader loader;
    {
        LoaderState& state = State();
        std::lock_guard lock(state.mutex);
        loader = state.loader;
    }
    return loader ? loader(path) : LoadFromAssetsFolder(path);
}

std::optional<std::string> KeyAssets::LoadFromAssetsFolder(const std::string& path) {
    const std::filesystem::path base = AssetsFolder() / "Resources" / path;
    for (const char* extension : {".txt", ".bytes"}) {
        std::filesystem::path file = base;
        file += extension;
        if (auto text = ReadIfPresent(file)) return text;
    }
    return std::nullopt;
}

}  // namespace foundation
