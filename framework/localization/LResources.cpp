/*
 * Turns one resource path into a short list of candidate paths and gives the first that loads.
 * TryLoad has a specialization per asset type, which checks for a file before it calls the
 * engine's loader. Load and LoadTemplate walk the list at once; LoadAsync hands it to
 * TryLaterFrom, which posts itself to the main thread again for the next candidate. The streaming
 * forms read text through ReadStreaming and report a failure in StreamingRead::error instead of a
 * null pointer.
 */
#include "framework/localization/LResources.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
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
    // The probe and the load use different paths: for "UI/Icons" the file looked for is
    // "UI/Icons.atlas" with ".txt", while the loader gets "UI/Icons".
    return HasFile(std::string(path) + ".atlas", {".txt"}) ? engine::Resources::Load<engine::SpriteAtlas>(path)
                                                           : nullptr;
}

template <>
std::shared_ptr<engine::Font> TryLoad(std::string_view path) {
    // Font::Load is given the file found, not the resource path, so the result of the search is
    // kept here.
    const std::optional<std::filesystem::path> file = engine::Resources::FindFile(path, {".ttf", ".otf", ".ttc"});
    return file ? engine::Font::Load(file->string()) : nullptr;
}

// The streaming asset of one path.
StreamingRead ReadStreaming(const std::string& path) {
    // The optional tells an empty file from a missing one: an empty file gives an empty text and
    // an empty error, which counts as success.
    if (std::optional<std::string> text = engine::Resources::ReadStreamingText(path)) return {"", std::move(*text)};
    return {"no streaming asset \"" + path + "\"", ""};
}

// Tries the candidates from `next` on, each in its own later step of the frame loop.
template <class T>
void TryLaterFrom(std::vector<std::string> candidates, std::size_t next,
                  std::function<void(std::shared_ptr<T>)> callback) {
    engine::Engine::Current().PostToMainThread(
        [candidates = std::move(candidates), next, callback = std::move(callback)]() mutable {
            // Needs next < candidates.size(), so the list must not be empty; LoadAsync passes two
            // paths and starts at 0.
            std::shared_ptr<T> found = TryLoad<T>(candidates[next]);
            // With two candidates and neither found, the first step posts a second one, where next
            // + 1 == 2 ends the search and the callback gets null.
            if (found || next + 1 == candidates.size()) {
                if (callback) callback(std::move(found));
                return;
            }
            // The lambda is mutable so that the list and the callback can be moved on; nothing
            // reads them after this call.
            TryLaterFrom<T>(std::move(candidates), next + 1, std::move(callback));
        });
}

}  // namespace

std::array<std::string, 3> LResources::Candidates(std::string_view path) {
    // When ConvertAssetPath returns the path unchanged, the neutral path is also the first
    // candidate and wins over "en/". A repeated path only costs a second probe.
    return {Localization::ConvertAssetPath(path), "en/" + std::string(path), std::string(path)};
}

template <class T>
std::shared_ptr<T> LResources::Load(std::string_view path) {
    // A candidate whose file exists but whose load gives null is passed over, and the next one is
    // tried.
    for (const std::string& candidate : Candidates(path))
        if (std::shared_ptr<T> found = TryLoad<T>(candidate)) return found;
    return nullptr;
}

// The template bodies are visible only in this source file, so a further asset type needs a
// TryLoad specialization, an instantiation here and an extern declaration in the header.
template std::shared_ptr<engine::TextAsset> LResources::Load(std::string_view);
template std::shared_ptr<engine::Texture> LResources::Load(std::string_view);
template std::shared_ptr<engine::Sprite> LResources::Load(std::string_view);
template std::shared_ptr<engine::SpriteAtlas> LResources::Load(std::string_view);
template std::shared_ptr<engine::Font> LResources::Load(std::string_view);

template <class T>
void LResources::LoadAsync(std::string_view path, std::function<void(std::shared_ptr<T>)> callback) {
    // The paths are built now, so a language change before the later steps has no effect on them.
    TryLaterFrom<T>({Localization::ConvertAssetPath(path), std::string(path)}, 0, std::move(callback));
}

template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::TextAsset>)>);
template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::Texture>)>);
template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::Sprite>)>);
template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::SpriteAtlas>)>);
template void LResources::LoadAsync(std::string_view, std::function<void(std::shared_ptr<engine::Font>)>);

StreamingRead LResources::LoadStreamingAsset(std::string_view path) {
    StreamingRead localized = ReadStreaming(Localization::ConvertAssetPath(path));
    // When both reads fail, the error returned names the neutral path.
    return localized.error.empty() ? localized : ReadStreaming(std::string(path));
}

void LResources::LoadStreamingAssetAsync(std::string_view path, std::function<void(const StreamingRead&)> callback) {
    // The path is copied because the caller's view may be gone by then. The language folder is
    // chosen when the step runs, unlike in LoadAsync.
    engine::Engine::Current().PostToMainThread([path = std::string(path), callback = std::move(callback)] {
        const StreamingRead read = LoadStreamingAsset(path);
        if (callback) callback(read);
    });
}

engine::SceneObject* LResources::LoadTemplate(std::string_view path) {
    for (const std::string& candidate : Candidates(path))
        if (engine::Resources::HasTemplate(candidate))
            if (engine::SceneObject* found = engine::Resources::LoadTemplate(candidate)) return found;
    return nullptr;
}

}  // namespace framework::localization
