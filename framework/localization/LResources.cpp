#include "framework/localization/LResources.h"

#include <filesystem>
#include <optional>

#include "engine/render/Font.h"
#include "engine/render/RenderResources.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Localization.h"

namespace framework::localization {
namespace {

bool HasFile(std::string_view path, std::initializer_list<std::string_view> extensions) {
    return engine::Resources::FindFile(path, extensions).has_value();
}

// One candidate, quietly: none when its file does not exist, so only a damaged file is logged
// (by the engine's loader).
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path);

template <>
std::shared_ptr<engine::TextAsset> TryLoad(std::string_view path) {
    return HasFile(path, {".txt", ".json", ".bytes"}) ? engine::Resources::LoadText(path) : nullptr;
}

template <>
std::shared_ptr<engine::Texture> TryLoad(std::string_view path) {
    return HasFile(path, {".png"}) ? engine::Resources::Load<engine::Texture>(path) : nullptr;
}

template <>
std::shared_ptr<engine::Sprite> TryLoad(std::string_view path) {
    return HasFile(path, {".png"}) ? engine::Resources::Load<engine::Sprite>(path) : nullptr;
}

template <>
std::shared_ptr<engine::SpriteAtlas> TryLoad(std::string_view path) {
    return HasFile(std::string(path) + ".atlas", {".txt"}) ? engine::Resources::Load<engine::SpriteAtlas>(path)
                                                           : nullptr;
}

template <>
std::shared_ptr<engine::Font> TryLoad(std::string_view path) {
    const std::optional<std::filesystem::path> file = engine::Resources::FindFile(path, {".ttf", ".otf", ".ttc"});
    return file ? engine::Font::Load(file->string()) : nullptr;
}

}  // namespace

std::array<std::string, 3> LResources::Candidates(std::string_view path) {
    return {Localization::ConvertAssetPath(path), "en/" + std::string(path), std::string(path)};
}

template <class T>
std::shared_ptr<T> LResources::Load(std::string_view path) {
    for (const std::string& candidate : Candidates(path))
        if (std::shared_ptr<T> found = TryLoad<T>(candidate)) return found;
    return nullptr;
}

template std::shared_ptr<engine::TextAsset> LResources::Load(std::string_view);
template std::shared_ptr<engine::Texture> LResources::Load(std::string_view);
template std::shared_ptr<engine::Sprite> LResources::Load(std::string_view);
template std::shared_ptr<engine::SpriteAtlas> LResources::Load(std::string_view);
template std::shared_ptr<engine::Font> LResources::Load(std::string_view);

engine::SceneObject* LResources::LoadTemplate(std::string_view path) {
    for (const std::string& candidate : Candidates(path))
        if (engine::Resources::HasTemplate(candidate))
            if (engine::SceneObject* found = engine::Resources::LoadTemplate(candidate)) return found;
    return nullptr;
}

}  // namespace framework::localization
