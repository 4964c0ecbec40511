/*
 * Keeps downloaded pictures as files and reads them back as textures. FileOf builds the name from
 * a prefix and the address hash, Save stores the bytes there, and Load decodes them, giving a null
 * pointer when the file is absent or does not decode.
 */
#include "client/ownads/AdPictureCache.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace ad_picture_cache {

std::string AddressHash(std::string_view url) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The signed form is part of the file name: a hash of 4294967295 becomes "-1". Printed
    // unsigned it would give another name, and a picture already stored would not be found.
    return std::to_string(static_cast<std::int32_t>(hash));
}

std::filesystem::path FileOf(const std::string& texturePath, std::string_view url) {
    return texturePath + "_" + AddressHash(url);
}

bool Save(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) return true;
    std::filesystem::create_directories(file.parent_path(), error);
    // A write that stops halfway leaves its bytes under the .part name, so Load cannot take half a
    // picture for a whole one.
    const std::filesystem::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Tested after the flush, so that a failure to write buffered data counts too.
        if (!out) {
            engine::Debug::LogError("AdPictureCache: cannot write " + temporary.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        engine::Debug::LogError("AdPictureCache: cannot store " + file.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::shared_ptr<engine::Texture> Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return nullptr;
    auto texture = engine::Texture::ReadPng(file.string(), error);
    // Save keeps a file that exists, so a broken one has to go before a new download can take its
    // place.
    if (!texture) std::filesystem::remove(file, ignored);
    return texture;
}

}  // namespace ad_picture_cache
