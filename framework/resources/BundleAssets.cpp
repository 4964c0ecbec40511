/*
 * Supplies, for each asset kind, a way to load it from the built-in resources and a way to build
 * it from raw bytes. ResManager picks one of the two per path and passes the bytes with the last
 * part of the path as the name. Sprites are built on the texture decoder, so both kinds share its
 * pixel handling and its errors.
 */
#include "framework/resources/BundleAssets.h"

#include <SDL_image.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/render/RenderResources.h"
#include "engine/resources/Resources.h"

namespace framework {

std::shared_ptr<engine::TextAsset> BundleAsset<engine::TextAsset>::Builtin(std::string_view path) {
    return engine::Resources::LoadText(path);
}

std::shared_ptr<engine::TextAsset> BundleAsset<engine::TextAsset>::Decode(std::vector<std::uint8_t> bytes,
                                                                          const std::string& name) {
    // The bytes are taken over one for one; no encoding is checked and a leading byte-order mark
    // stays in the text.
    return std::make_shared<engine::TextAsset>(engine::TextAsset{name, std::string(bytes.begin(), bytes.end())});
}

std::shared_ptr<engine::Texture> BundleAsset<engine::Texture>::Builtin(std::string_view path) {
    return engine::Resources::Load<engine::Texture>(path);
}

std::shared_ptr<engine::Texture> BundleAsset<engine::Texture>::Decode(std::vector<std::uint8_t> bytes,
                                                                      const std::string& name) {
    // SDL reads straight from this memory without copying it, so bytes must stay alive until the
    // picture is loaded. For zero bytes SDL gives no source, which ends in the error branch below.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close source itself, on failure as well, so it must not be closed
    // again here.
    SDL_Surface* loaded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!loaded) {
        engine::Debug::LogError("Bundle picture \"" + name + "\" is not a PNG: " + IMG_GetError());
        return nullptr;
    }
    // Whatever pixel layout the picture had, the copy has four bytes per pixel, in the order R, G,
    // B, A on little-endian machines. It is a separate surface, so loaded can be freed before the
    // result is checked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    // Rows are copied one by one because pitch, the distance between rows in memory, may exceed
    // width times 4, while pixels is packed. A picture 3 pixels wide gives 12 bytes per row, so
    // row 2 starts at byte 24.
    for (int row = 0; row < rgba->h; ++row) {
        const auto* line = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        std::copy_n(line, static_cast<size_t>(rgba->w) * 4, pixels.data() + static_cast<size_t>(row * rgba->w) * 4);
    }
    auto texture = std::make_shared<engine::Texture>(rgba->w, rgba->h, std::move(pixels), name);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<engine::Sprite> BundleAsset<engine::Sprite>::Builtin(std::string_view path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

std::shared_ptr<engine::Sprite> BundleAsset<engine::Sprite>::Decode(std::vector<std::uint8_t> bytes,
                                                                    const std::string& name) {
    auto texture = BundleAsset<engine::Texture>::Decode(std::move(bytes), name);
    // The texture decoder has already dealt with the failure, so null is just passed on.
    if (!texture) return nullptr;
    return engine::Sprite::Create(engine::SpriteDef{.texture = std::move(texture), .name = name});
}

std::shared_ptr<engine::AudioClip> BundleAsset<engine::AudioClip>::Builtin(std::string_view path) {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> clips;  // by file
    const auto file = engine::Resources::FindFile(path, {".wav", ".ogg"});
    if (!file) return nullptr;
    // The key is the file found, not the path asked for, so different paths to one file share a
    // clip. Whatever Load gives is kept for the life of the process and not loaded again.
    auto [entry, added] = clips.try_emplace(file->string());
    if (added) entry->second = engine::AudioClip::Load(file->string());
    return entry->second;
}

std::shared_ptr<engine::AudioClip> BundleAsset<engine::AudioClip>::Decode(std::vector<std::uint8_t> bytes,
                                                                          const std::string& name) {
    return engine::AudioClip::FromMemory(std::move(bytes), name);
}

}  // namespace framework
