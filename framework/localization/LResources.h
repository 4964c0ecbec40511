#pragma once

#include <array>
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

// The localized loader: a resource of the current language's folder wins over the English one,
// which wins over the neutral one. Tries ConvertAssetPath(path), then "en/" + path, then path, and
// gives the first that exists, or none (nothing is logged; callers log). Loads the types the
// engine keeps as resources: engine::TextAsset, Texture, Sprite, SpriteAtlas and Font.
//
//   auto table = LResources::Load<engine::TextAsset>("TrevokText");   // zh/TrevokText.json first
//   engine::SceneObject* screen = LResources::LoadTemplate("UI/MainBoard");
class LResources {
public:
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view path);
    // The registered template of the first candidate path that has one.
    [[nodiscard]] static engine::SceneObject* LoadTemplate(std::string_view path);

    // The three candidate paths in the order they are tried.
    [[nodiscard]] static std::array<std::string, 3> Candidates(std::string_view path);
};

extern template std::shared_ptr<engine::TextAsset> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::Texture> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::Sprite> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::SpriteAtlas> LResources::Load(std::string_view);
extern template std::shared_ptr<engine::Font> LResources::Load(std::string_view);

}  // namespace framework::localization
