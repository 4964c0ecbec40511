#include "foundation/security/KeyAssetLoader.h"

#include <filesystem>
#include <mutex>

#include "engine/core/AssetsFolder.h"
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
    const std::filesystem::path base = engine::AssetsFolder() / "Resources" / path;
    for (const char* extension : {".txt", ".bytes"}) {
        std::filesystem::path file = base;
        file += extension;
        if (auto text = ReadIfPresent(file)) return text;
    }
    return std::nullopt;
}

}  // namespace foundation
