#pragma once

#include <functional>
#include <optional>
#include <string>

namespace foundation {

// Loads the text of a key asset by its resource path ("AESKey"); none when there is no such asset.
using KeyAssetLoader = std::function<std::optional<std::string>(const std::string& path)>;

// Where the ciphers read their key assets from. By default the files Resources/<path>.txt, else
// Resources/<path>.bytes, of the assets folder that engine::AssetsFolder finds (the resource
// loader's too). The engine's resource loader plugs in with SetLoader.
class KeyAssets {
public:
    // Replaces the loader; an empty function restores the default one. Call it at start-up.
    static void SetLoader(KeyAssetLoader loader);
    [[nodiscard]] static std::optional<std::string> Load(const std::string& path);
    // The default loader's lookup.
    [[nodiscard]] static std::optional<std::string> LoadFromAssetsFolder(const std::string& path);
};

}  // namespace foundation
