#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Font;
class SceneObject;
class Sprite;
class SpriteAtlas;
class Texture;
struct TextAsset;
}  // namespace engine

namespace framework::localization {

// A finished read of a streaming asset: its text (the bytes), or an error.
struct StreamingRead {
    std::string error;  // empty when the file was read
    std::string text;
};

// The localized loader: a resource of the current language's folder wins over the English one,
// which wins over the neutral one. The synchronous loads try ConvertAssetPath(path), then
// "en/" + path, then path; the asynchronous and streaming forms try ConvertAssetPath(path), then
// path. Each gives the first that exists, or none (nothing is logged; callers log). Loads the
// types the engine keeps as resources: engine::TextAsset, Texture, Sprite, SpriteAtlas and Font.
//
//   auto table = LResources::Load<engine::TextAsset>("TrevokText");   // zh/TrevokText.json first
//   engine::SceneObject* screen = LResources::LoadTemplate("UI/MainBoard");
class LResources {
public:
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path);
    // The registered template of the first candidate path that has one.
    [[nodiscard]] static engine::SceneObject* LoadTemplate(std::string_view path);

    // Load<T> in a later step of the frame loop (the network-poll step), once per candidate; the
    // callback runs once with the asset or none.
    template <class T>
    static void LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> callback);
    // The streaming asset (a file name with extension) of the language's folder, else the neutral one.
    [[nodiscard]] static StreamingRead LoadStreamingAsset(std::string_view path);
    // The same in a later step; the callback runs once.
    static void LoadStreamingAssetAsync(std::string_view path, std::function<void(const StreamingRead&)> callback);

    // The three candidate paths in the order they are tried.
    [[nodiscard]] static std::array<std::string, 3> Candidates(std::string_view path);
};

extern template std::shared_ptr<engine::TextAsset> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::Texture> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::Sprite> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::SpriteAtlas> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::Font> LResources::Load(std::string_view);
extern template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::TextAsset>)>);
extern template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::Texture>)>);
extern template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::Sprite>)>);
extern template void LResources::LoadAsync(std::string_view,
                                           std::function<void(std::shared_ptr<engine::SpriteAtlas>)>);
extern template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::Font>)>);

}  // namespace framework::localization
