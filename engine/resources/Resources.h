#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileRead.h"

namespace engine {

class SceneObject;

// A text or binary resource file read whole.
struct TextAsset {
    std::string name;  // the file name without extension
    std::string text;  // the raw bytes, which are the text for text files
};

// Loads a type from a resource path; engine areas specialise it for their own asset types
// (textures, sprites, atlases, audio clips) so Resources::Load<T> serves them all.
template <class T>
struct ResourceLoader;

// The game's built-in resources: files under "<assets>/Resources/" addressed by a path without
// extension ("Levels/12"), streaming assets under "<assets>/StreamingAssets/", and templates: a
// template path ("Prefabs/Square", "UI/Settings") names a registered builder that builds the
// template tree once per engine. A missing resource returns none and logs a warning; nothing throws.
class Resources {
public:
    // The assets folder: the one SetAssetsRoot set, else the one engine::AssetsFolder finds.
    [[nodiscard]] static std::filesystem::path AssetsRoot();
    // Empty: back to the folder found.
    static void SetAssetsRoot(std::filesystem::path root);
    [[nodiscard]] static std::filesystem::path ResourcesFolder() { return AssetsRoot() / "Resources"; }
    [[nodiscard]] static std::filesystem::path StreamingAssetsPath() { return AssetsRoot() / "StreamingAssets"; }

    // The file of a resource path with the first of these extensions that exists.
    [[nodiscard]] static std::optional<std::filesystem::path> FindFile(
        std::string_view path, std::initializer_list<std::string_view> extensions);

    // A text asset (.txt, .json or .bytes) of at most maxBytes; none, with a warning, otherwise.
    [[nodiscard]] static std::shared_ptr<TextAsset> LoadText(std::string_view path,
                                                             std::size_t maxBytes = file_limits::TextAsset);
    // A streaming asset by its file name (with extension), or none when it cannot be read.
    [[nodiscard]] static std::optional<std::string> ReadStreamingText(std::string_view fileName);

    using TemplateBuilder = std::function<SceneObject*()>;
    // Registers the builder of a template path in the running engine.
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    [[nodiscard]] static bool HasTemplate(const std::string& path);
    // Every registered template path, in order.
    [[nodiscard]] static std::vector<std::string> TemplatePaths();
    // The template tree of a path, built on first use in the running engine's template store.
    [[nodiscard]] static SceneObject* LoadTemplate(const std::string& path);

    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path) {
        return ResourceLoader<T>::Load(path);
    }
};

template <>
struct ResourceLoader<TextAsset> {
    static std::shared_ptr<TextAsset> Load(std::string_view path) { return Resources::LoadText(path); }
};

// Reads a whole regular file of at most maxBytes; none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                                       std::size_t maxBytes = file_limits::TextAsset);

}  // namespace engine
