#include "engine/render/RenderResources.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/AtlasTable.h"
#include "engine/render/Png.h"

namespace engine {
namespace {

template <class T>
using CacheMap = std::map<std::string, std::shared_ptr<T>, std::less<>>;

// What the running engine has loaded; it goes with the engine, so the next one starts empty.
struct LoadedResources {
    CacheMap<Texture> textures;
    CacheMap<Sprite> sprites;
    CacheMap<SpriteAtlas> atlases;
    std::set<std::pair<std::string, std::string>, std::less<>> warned;  // kind and path of failed loads
};

// The running engine's caches; none without an engine (loads are then not kept).
LoadedResources* CurrentCaches() {
    return Engine::HasCurrent() ? &Engine::Current().Local<LoadedResources>() : nullptr;
}

// The cached value of `path`, or the loaded one, kept when it loaded. A failed load is tried
// again at the next use (the file may arrive later, by an update).
template <class T, class LoadFunction>
std::shared_ptr<T> Cached(CacheMap<T> LoadedResources::*map, std::string_view path, LoadFunction load) {
    LoadedResources* caches = CurrentCaches();
    if (caches) {
        auto& entries = caches->*map;
        if (auto found = entries.find(path); found != entries.end()) return found->second;
    }
    std::shared_ptr<T> loaded = load();
    if (loaded && caches) (caches->*map).emplace(std::string(path), loaded);
    return loaded;
}

// Logs a failed load once per engine and resource, not at every use that tries it again.
void WarnNotLoaded(std::string_view kind, std::string_view path, const std::string& why) {
    if (LoadedResources* caches = CurrentCaches(); caches && !caches->warned.emplace(kind, path).second) return;
    Debug::LogWarning("Resources: no " + std::string(kind) + " at \"" + std::string(path) + "\": " + why);
}

std::shared_ptr<Texture> ReadTexture(std::string_view path) {
    const std::optional<std::filesystem::path> file = Resources::FindFile(path, {".png"});
    if (!file) {
        WarnNotLoaded("texture", path, "no such .png file");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<Texture> texture = Texture::ReadPng(file->string(), error);
    if (!texture) WarnNotLoaded("texture", path, error);
    return texture;
}

std::shared_ptr<Sprite> ReadSprite(std::string_view path) {
    std::shared_ptr<Texture> texture = ResourceLoader<Texture>::Load(path);
    if (!texture) return nullptr;
    SpriteDef def;
    def.texture = std::move(texture);
    def.name = std::filesystem::path(path).filename().string();
    return Sprite::Create(std::move(def));
}

// The resource path of the texture a table at `atlasPath` names: a .png file beside the table.
std::optional<std::string> TexturePathBeside(std::string_view atlasPath, const std::string& textureFile) {
    const std::filesystem::path file(textureFile);
    if (file.has_parent_path() || file.extension() != ".png") return std::nullopt;
    return (std::filesystem::path(atlasPath).parent_path() / file.stem()).generic_string();
}

std::shared_ptr<SpriteAtlas> ReadAtlas(std::string_view path) {
    const std::optional<std::filesystem::path> file = Resources::FindFile(std::string(path) + ".atlas", {".txt"});
    const std::optional<std::string> text = file ? ReadWholeFile(*file) : std::nullopt;
    if (!text) {
        WarnNotLoaded("sprite atlas", path, "no such .atlas.txt file");
        return nullptr;
    }
    std::string error;
    const std::optional<AtlasTable> table = ParseAtlasTable(*text, error);
    if (!table) {
        WarnNotLoaded("sprite atlas", path, "malformed table, " + error);
        return nullptr;
    }
    const std::optional<std::string> texturePath = TexturePathBeside(path, table->textureFile);
    if (!texturePath) {
        WarnNotLoaded("sprite atlas", path, "the texture \"" + table->textureFile + "\" is not a .png file beside it");
        return nullptr;
    }
    // The size the PNG declares is checked before it is decoded: a small file can declare a huge picture.
    const std::optional<std::filesystem::path> textureFile = Resources::FindFile(*texturePath, {".png"});
    std::string sizeError;
    const std::optional<PngSize> declared = textureFile ? ReadPngSize(*textureFile, sizeError) : std::nullopt;
    if (!declared) {
        WarnNotLoaded("sprite atlas", path,
                      "its texture does not load: " + (textureFile ? sizeError : "no file \"" + table->textureFile + "\""));
        return nullptr;
    }
    if (declared->width != table->width || declared->height != table->height) {
        WarnNotLoaded("sprite atlas", path,
                      "the texture is " + std::to_string(declared->width) + " x " + std::to_string(declared->height) +
                          ", the table says " + std::to_string(table->width) + " x " +
                          std::to_string(table->height));
        return nullptr;
    }
    std::shared_ptr<Texture> texture = ResourceLoader<Texture>::Load(*texturePath);
    if (!texture) {
        WarnNotLoaded("sprite atlas", path, "its texture does not load");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(std::filesystem::path(path).filename().string());
    for (const AtlasTableSprite& entry : table->sprites) {
        atlas->Add(Sprite::Create(SpriteDef{.texture = texture,
                                            .rect = entry.rect,
                                            .pivot = entry.pivot,
                                            .pixelsPerUnit = table->pixelsPerUnit,
                                            .border = entry.border,
                                            .name = entry.name}));
    }
    return atlas;
}

}  // namespace

std::shared_ptr<Texture> ResourceLoader<Texture>::Load(std::string_view path) {
    return Cached(&LoadedResources::textures, path, [path] { return ReadTexture(path); });
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(std::string_view path) {
    return Cached(&LoadedResources::sprites, path, [path] { return ReadSprite(path); });
}

std::shared_ptr<SpriteAtlas> ResourceLoader<SpriteAtlas>::Load(std::string_view path) {
    return Cached(&LoadedResources::atlases, path, [path] { return ReadAtlas(path); });
}

}  // namespace engine
